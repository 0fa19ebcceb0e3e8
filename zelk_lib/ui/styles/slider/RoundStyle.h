#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A horizontal capsule with a rounded value bar and a round grab as high as the area.
/// The widget's `grab_size`, from 1 up, is the grab's diameter in track heights.
struct RoundStyle : NamedStyle<RoundStyle, ISliderStyle>
{
    static constexpr auto id = "round";

    float with_orbiter_end_highlighted = 0.0f; ///< unless 0, the bar is brighter at its rest position
    float with_border = 0.0f;
    float border_thick = 0.1f; ///< of the track's height, and of the grab's
    NamedColour border_clr { "shade0" };

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("with_orbiter_end_highlighted", with_orbiter_end_highlighted);
        params.add_float_param("with_border", with_border);
        params.add_float_param("border_thick", border_thick);
        params.add_colour_param("border_clr", border_clr);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const float margin = area.getHeight() - area.getHeight() / juce::jmax(1.0f, face.grab_size);
        auto track = area.reduced(margin, margin * 0.5f);
        auto grab = _stub_at(area, value);

        if (_has_border())
        {
            _fill_capsule(g, track, border_clr.get());
            track = track.reduced(track.getHeight() * border_thick);
        }
        _fill_capsule(g, track, face.back_clr.get());
        _paint_bar(g, track, modulated, face);

        if (_has_border())
        {
            fill_ellipse(g, grab, border_clr.get());
            grab = scaled_about_centre(grab, std::abs(1.0f - 2.0f * border_thick));
        }
        fill_ellipse(g, grab, face.grab_clr.get());
    }

private:
    [[nodiscard]] bool _has_border() const { return with_border >= 0.5f; }

    /// The square, as high as `track`, that slides along it with the value.
    [[nodiscard]] static Box _stub_at(const Box& track, float value)
    {
        return track.withWidth(track.getHeight()).translated((track.getWidth() - track.getHeight()) * value, 0.0f);
    }

    static void _fill_capsule(juce::Graphics& g, const Box& box, juce::Colour colour)
    {
        fill_rounded_rect(g, box, box.getHeight() * 0.5f, colour);
    }

    void _paint_bar(juce::Graphics& g, const Box& track, float modulated, const SliderFace& face) const
    {
        const float rest = face.is_bipolar() ? 0.5f : 0.0f;
        const auto bar = _stub_at(track, juce::jmin(rest, modulated))
                             .withRight(_stub_at(track, juce::jmax(rest, modulated)).getRight());
        _fill_capsule(g, bar, face.bar_clr.get());

        if (with_orbiter_end_highlighted != 0.0f && face.bar_clr.name != face.back_clr.name)
            _fill_capsule(g, _stub_at(track, rest), face.bar_clr.get().brighter(0.4f));
    }
};
} // namespace zelk
