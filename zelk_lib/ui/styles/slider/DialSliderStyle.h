#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A track arc, a value arc on it, and a pointer at the rim.
struct DialSliderStyle : NamedStyle<DialSliderStyle, ISliderStyle>
{
    static constexpr auto id = "dial";

    float dial_frac = 0.8f;   ///< the travel, of a full turn
    float thick = 0.1f;       ///< of the radius
    float thick_back = -1.0f; ///< unless above 0: as `thick`

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("dial_frac", dial_frac);
        params.add_float_param("thick", thick);
        params.add_float_param("thick_back", thick_back);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const DialTravel travel { dial_frac };
        const float track = thick_back > 0.0f ? thick_back : thick;
        fill_pie(g, centred_square(area), travel.whole(), 1.0f - track, face.back_colour());

        const auto dial = centred_square(area, 1.0f - (track - thick) * 0.5f);
        fill_pie(g, dial, travel.up_to(modulated, face.is_bipolar()), 1.0f - thick, face.value_colour());
        fill_rim_pointer(g, dial, travel.angle(value), thick, face.grab_size, face.grab_clr.get());
    }
};
} // namespace zelk
