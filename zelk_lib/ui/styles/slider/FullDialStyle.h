#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A closed ring with a pointer of the same colour.
struct FullDialStyle : NamedStyle<FullDialStyle, ISliderStyle>
{
    static constexpr auto id = "full_dial";

    float dial_frac = 0.8f; ///< the travel, of a full turn
    float thick = 0.1f;     ///< of the radius

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("dial_frac", dial_frac);
        params.add_float_param("thick", thick);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float /*modulated*/, const SliderFace& face) override
    {
        const auto dial = centred_square(area);
        const auto colour = face.value_colour_unselected();
        fill_pie(g, dial, { 0.0f, full_turn }, 1.0f - thick, colour);
        fill_rim_pointer(g, dial, DialTravel { dial_frac }.angle(value), thick, face.grab_size, colour);
    }
};
} // namespace zelk
