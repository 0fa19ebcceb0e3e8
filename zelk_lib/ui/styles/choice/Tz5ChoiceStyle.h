#pragma once

#include "zelk_lib/ui/styles/NamedPicture.h"
#include "zelk_lib/ui/styles/choice/ChoiceStyleBase.h"

#include <array>

namespace zelk
{
/// The choice's picture, or its name where it has none, over a row of dots.
struct Tz5ChoiceStyle : NamedStyle<Tz5ChoiceStyle, ChoiceStyleBase>
{
    static constexpr auto id = "tz5";

    std::array<NamedPicture, 7> images; ///< by choice index
    float img_size = 1.0f;              ///< of the area above the dots
    NamedColour img_clr;                ///< when set, the picture is a mask for this colour

    // A layout may set these; they do not show.
    float border_thick = 0.05f;
    NamedColour border_clr;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("border_thick", border_thick);
        params.add_colour_param("border_clr", border_clr);
        params.add_float_param("img_size", img_size);
        params.add_colour_param("img_clr", img_clr);
        for (std::size_t i = 0; i < images.size(); ++i)
            params.add_string_param("image" + juce::String(i), images[i].name);
    }

    void paint(juce::Graphics& g, const ChoiceFace& face) override
    {
        const auto box = text_area(face);
        if (const auto picture = _picture(face.current_index, box); picture.isValid())
            _paint_picture(g, picture, img_size > 0.0f ? scaled_about_centre(box, img_size) : box);
        else
            paint_text(g, face, box, juce::Justification::centred, face.text_colour());

        paint_dots(g, face, face.dot_on_clr.get(), face.dot_off_clr.get());
    }

private:
    juce::Image _picture(int index, const Box& box)
    {
        if (!juce::isPositiveAndBelow(index, images.size()))
            return {};

        const auto size = box.toType<int>();
        return images[static_cast<std::size_t>(index)].fitted_to(size.getWidth(), size.getHeight());
    }

    void _paint_picture(juce::Graphics& g, const juce::Image& picture, const Box& target) const
    {
        const auto pixels = target.toType<int>();
        if (pixels.isEmpty())
            return;

        g.setColour(colour_or(img_clr, juce::Colours::white));
        g.drawImage(picture, pixels.toFloat(), juce::RectanglePlacement::centred, img_clr.is_set());
    }
};
} // namespace zelk
