#pragma once

#include "zelk_lib/ui/styles/slider/Tz5SliderStyle.h"

namespace zelk
{
/// The "tz5" dial with a flat knob that fades from its centre.
struct BlurStyle : NamedStyle<BlurStyle, Tz5SliderStyle>
{
    static constexpr auto id = "blur";

    NamedColour centre_clr { "shade9" };
    NamedColour radius_clr { "shade3" }; ///< the knob's rim is half way to this

    void add_params(LayoutParams& params) override
    {
        Tz5SliderStyle::add_params(params);
        params.add_colour_param("centre_clr", centre_clr);
        params.add_colour_param("radius_clr", radius_clr);
    }

    void paint_knob(juce::Graphics& g, const Box& /*dial*/, const Box& knob) const override
    {
        fill_ellipse(g, knob, radial_gradient(centre_clr.get(), knob.getCentre(), radius_clr.get(), knob.getWidth()));
    }
};
} // namespace zelk
