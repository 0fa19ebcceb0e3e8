/*
 * Paints the background, a bar between the rest position and a value, and a frame on request. The
 * paint that also gets a modulated value ends its bar there and lays a grab over it at the plain
 * value; the other passes its own dimming factors and draws no grab.
 */
#pragma once

#include "zelk_lib/ui/layout/Frame.h"
#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A straight bar along the longer side of the area.
struct FlatBarSliderStyle : NamedStyle<FlatBarSliderStyle, ISliderStyle>
{
    static constexpr auto id = "bar";

    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        _paint_bar(g, modulated, face, face.back_colour(), face.value_colour());

        // Scaling by the room beside the grab keeps it inside the area: a size of 0.1 at value 1
        // covers 0.9 to 1.0.
        const float grab_start = value * (1.0f - face.grab_size);
        fill_rect(g, _stretch(grab_start, grab_start + face.grab_size), face.grab_colour_dimmed());
    }

    void paint(juce::Graphics& g, float value, const SliderFace& face) override
    {
        constexpr float back_dimming = 2.0f, value_dimming = 3.0f;
        _paint_bar(g, value, face, face.back_colour(back_dimming), face.value_colour(value_dimming));
    }

private:
    /// The part of the area between two values.
    [[nodiscard]] Box _stretch(float low, float high) const
    {
        // Proportions count from the top, so a vertical 0.2 to 0.5 starts at 0.5.
        return area.getProportion(vertical ? Box(0.0f, 1.0f - high, 1.0f, high - low)
                                           : Box(low, 0.0f, high - low, 1.0f));
    }

    void _paint_bar(juce::Graphics& g, float value, const SliderFace& face, juce::Colour back, juce::Colour bar) const
    {
        const float rest = face.is_bipolar() ? 0.5f : 0.0f;
        fill_rect(g, area, back);
        // Sorting the ends keeps the size from going negative: a bipolar 0.3 fills 0.3 to 0.5.
        fill_rect(g, _stretch(juce::jmin(value, rest), juce::jmax(value, rest)), bar);

        if (face.with_frame > 0.5f)
            draw_bevel_frame(g, area, juce::Colour(0xff535353), juce::Colours::black);
    }
};
} // namespace zelk
