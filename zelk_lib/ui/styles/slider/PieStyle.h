#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A pie that fills clockwise from 6 o'clock, with a line for a pointer. The widget's `grab_size` is its diameter.
struct PieStyle : NamedStyle<PieStyle, ISliderStyle>
{
    static constexpr auto id = "pie";

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const auto pie = centred_square(area, face.grab_size);
        fill_pie(g, pie, { half_turn, half_turn + full_turn * modulated }, 0.0f, face.selected_or_value_colour());

        const ScopedRotation rotation(g, full_turn * value, pie.getCentre());
        stroke_line(g, pie.getCentre(), pie.getRelativePoint(0.5f, 1.0f), 1.0f, face.grab_clr.get());
    }
};
} // namespace zelk
