/*
 * Replaces just the knob of the "tz5" dial, and adds two colours to the parameters of that style.
 */
#pragma once

#include "zelk_lib/ui/styles/slider/Tz5SliderStyle.h"

namespace zelk
{
/// The "tz5" dial with a flat knob of two halves.
struct ContrastStyle : NamedStyle<ContrastStyle, Tz5SliderStyle>
{
    static constexpr auto id = "contrast";

    NamedColour left_clr { "shade9" };
    NamedColour right_clr { "shade0" };

    void add_params(LayoutParams& params) override
    {
        Tz5SliderStyle::add_params(params);
        params.add_colour_param("left_clr", left_clr);
        params.add_colour_param("right_clr", right_clr);
    }

    void paint_knob(juce::Graphics& g, const Box& /*dial*/, const Box& knob) const override
    {
        // Angles run clockwise from the top, so the second half turn is the left side. The inner
        // size of 0 makes solid halves instead of arcs.
        fill_pie(g, knob, { half_turn, full_turn }, 0.0f, left_clr.get());
        fill_pie(g, knob, { 0.0f, half_turn }, 0.0f, right_clr.get());
    }
};
} // namespace zelk
