/*
 * Refines the base knob by overriding three of its paint hooks; the base's paint() still decides
 * their order. Each override first calls the base version and then paints its addition on top. The
 * glow needs room outside the value arc, so the arc is drawn in a smaller dial while the glow
 * itself is laid out in the full one. Both sizes come from _orb_scale(), which keeps the two
 * aligned.
 */
#pragma once

#include "zelk_lib/ui/styles/slider/Tz5SliderStyle.h"

namespace zelk
{
/// The "tz5" knob with a second ring, a dished top and a glow along the value arc.
struct Tz5LuxurySliderStyle : NamedStyle<Tz5LuxurySliderStyle, Tz5SliderStyle>
{
    static constexpr auto id = "tz5_luxury";

    float glow_thick = 1.1f; ///< of the dial's radius; the orb shrinks to make room
    float ring2_size = 1.1f; ///< of the knob's diameter
    NamedColour ring2_top_left { "shade6" };
    NamedColour ring2_bot_right { "shade0" };

    void add_params(LayoutParams& params) override
    {
        Tz5SliderStyle::add_params(params);
        params.add_float_param("glow_thick", glow_thick);
        params.add_float_param("ring2_size", ring2_size);
        params.add_colour_param("ring2_top_left", ring2_top_left);
        params.add_colour_param("ring2_bot_right", ring2_bot_right);
    }

    void paint_ring(juce::Graphics& g, const Box& dial, const Box& knob) const override
    {
        constexpr float lit_y = 0.2f;
        Tz5SliderStyle::paint_ring(g, dial, knob);
        // The knob's rim is painted over this later, so the ring shows around it only when larger
        // than light_size. It leaves part of the first ring visible only when smaller than
        // ring_size.
        fill_ellipse(g, scaled_about_centre(knob, ring2_size),
                     lighting(dial, ring2_top_left.get(), ring2_bot_right.get(), lit_y));
    }

    void paint_knob(juce::Graphics& g, const Box& dial, const Box& knob) const override
    {
        constexpr float dish_size = 0.8f;
        Tz5SliderStyle::paint_knob(g, dial, knob);
        // The knob's two colours are swapped here, so the light seems to fall on the far side and
        // the top looks sunken.
        fill_ellipse(g, scaled_about_centre(knob, dish_size), lighting(dial, bot_right_clr.get(), top_left_clr.get()));
    }

    void paint_orb(juce::Graphics& g, float value, float modulated, const SliderFace& face,
                   const Box& dial) const override
    {
        // With a glow_thick of 1.1 the arc gets 1 - 0.55 = 0.45 of the dial's size.
        Tz5SliderStyle::paint_orb(g, value, modulated, face, scaled_about_centre(dial, _orb_scale()));
        if (glow_thick <= 0.0f)
            return;

        const auto arc = travel().up_to(modulated, face.is_bipolar());
        // The glow keeps the orb's usual colour even while modulation gives the arc itself
        // orb_diff_clr.
        const auto colour = orb_colour(face);
        if (modulated > 0.0f)
            for (const float angle : { arc.to, arc.from })
                _paint_glow_dot(g, dial, angle, colour);
        _paint_glow_band(g, dial, arc, colour);
    }

private:
    [[nodiscard]] float _orb_scale() const { return 1.0f - glow_thick * 0.5f; }

    void _paint_glow_dot(juce::Graphics& g, const Box& dial, float angle, juce::Colour colour) const
    {
        const float radius = dial.getWidth() * 0.5f;
        const float diameter = glow_thick * radius;
        // The outer edge of the dot ends half of orb_thick short of the dial's edge, whatever the
        // glow's size: with 1.1 and 0.1 the centre is at 0.4 and the edge at 0.4 + 0.55 = 0.95 of
        // the radius.
        const auto centre =
            dial.getCentre().getPointOnCircumference(radius * (1.0f - (glow_thick + orb_thick) * 0.5f), angle);
        fill_ellipse(g, square_around(centre, diameter),
                     radial_gradient(colour, centre, juce::Colours::transparentBlack, diameter * 0.5f,
                                     { { orb_thick * 0.5f / glow_thick, colour } }));
    }

    /// Solid across the value arc, and fading out on both sides of it.
    void _paint_glow_band(juce::Graphics& g, const Box& dial, Arc arc, juce::Colour colour) const
    {
        const auto clear = juce::Colours::transparentBlack;
        // The edges of the shrunken value arc as shares of the dial's radius: 0.45 and 0.9 * 0.45
        // = 0.405 by default. They must follow the scale used in paint_orb(), or the solid part
        // would miss the arc.
        const float outer = _orb_scale();
        const float inner = (1.0f - orb_thick) * outer;
        fill_pie(g, dial, arc, (1.0f - orb_thick) * 0.5f,
                 radial_gradient(clear, dial.getCentre(), clear, dial.getWidth() * 0.5f,
                                 { { outer, colour }, { inner, colour }, { inner - (1.0f - outer), clear } }));
    }
};
} // namespace zelk
