/*
 * Paints from back to front: track, knob, value arc, then the dot in a rotated context. The arc
 * follows the modulated value and the dot the plain one, so modulation shows as a distance between
 * them.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A ring arc around a translucent knob, with a dot that rides on the ring.
struct ElegantDialStyle : NamedStyle<ElegantDialStyle, ISliderStyle>
{
    static constexpr auto id = "elegant_dial";

    float dial_frac = 0.8f; ///< the travel, of a full turn
    float thick = 0.1f;     ///< of the radius
    float knob_size = 0.7f; ///< of the diameter
    float knob_alpha = 0.4f;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("dial_frac", dial_frac);
        params.add_float_param("thick", thick);
        params.add_float_param("knob_size", knob_size);
        params.add_float_param("knob_alpha", knob_alpha);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const DialTravel travel { dial_frac };
        // Leaves a margin for the dot, which is wider than the ring: a `grab_size` of 0.2 in a
        // square of 100 makes the dial 90.
        const auto dial = centred_square(area, 1.0f - 0.5f * face.grab_size);
        const auto colour = face.value_colour();
        fill_pie(g, dial, travel.whole(), 1.0f - thick, face.back_colour());
        fill_ellipse(g, scaled_about_centre(dial, knob_size), colour.withAlpha(clamp01(knob_alpha)));
        fill_pie(g, dial, travel.up_to(modulated, face.is_bipolar()), 1.0f - thick, colour);

        // Turns all that is drawn from here to the end of the scope, so the dot is placed as if at
        // the top.
        const ScopedRotation rotation(g, travel.angle(value), dial.getCentre());
        // `thick` is of the radius, so a quarter of it, of the diameter, is the middle of the
        // ring: 2.5 down for a dial of 100 and 0.1.
        const auto dot = square_around(dial.getRelativePoint(0.5f, thick * 0.25f), dial.getWidth() * face.grab_size);
        fill_ellipse(g, dot, juce::Colours::black);
        fill_ellipse(g, scaled_about_centre(dot, 5.0f / 7.0f), face.grab_clr.get());
        fill_ellipse(g, scaled_about_centre(dot, 2.0f / 7.0f), juce::Colours::black);
    }
};
} // namespace zelk
