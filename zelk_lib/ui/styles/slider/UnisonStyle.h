/*
 * Fills the area with a horizontal gradient whose width follows the modulated value's distance
 * from rest, and marks the middle with a line in the same colour.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A band of the value colour in the middle that spreads into a left and a right colour.
struct UnisonStyle : NamedStyle<UnisonStyle, ISliderStyle>
{
    static constexpr auto id = "unison";

    NamedColour grad_left_clr, grad_right_clr; ///< transparent while unset

    void add_params(LayoutParams& params) override
    {
        params.add_colour_param("grad_left_clr", grad_left_clr);
        params.add_colour_param("grad_right_clr", grad_right_clr);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) override
    {
        const auto clear = juce::Colours::transparentBlack;
        const auto colour = face.value_colour_unselected();
        // Half the distance goes to each side: a distance of 0.6 spans the gradient from 0.2 to
        // 0.8 of the width, and the side colours continue beyond its ends.
        const float reach = distance_from_rest(modulated, face.is_bipolar()) * 0.5f;

        fill_rect(g, area,
                  linear_gradient(colour_or(grad_left_clr, clear), area.getRelativePoint(0.5f - reach, 0.5f),
                                  colour_or(grad_right_clr, clear), area.getRelativePoint(0.5f + reach, 0.5f),
                                  { { 0.5f, colour } }));
        // Keeps the value colour visible at rest, where the gradient has no width.
        stroke_line(g, area.getRelativePoint(0.5f, 0.0f), area.getRelativePoint(0.5f, 1.0f), 1.0f, colour);
    }
};
} // namespace zelk
