/*
 * Paints a rotary slider in layers, from the flat ring through the knob and grab to the optional
 * value arc. paint() derives two squares from the area, the dial and the smaller knob, and passes
 * them to virtual hooks that a derived style can extend one by one. Later layers cover earlier
 * ones, so the order of the calls is part of the look. The grab points at the plain value and the
 * arc ends at the modulated one, so a gap between them shows the modulation. Both take their
 * angles from travel(), which keeps them on the same scale.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A knob lit from the upper left, on a flat ring, with a grab that turns and a value arc (the "orb") around it.
struct Tz5SliderStyle : NamedStyle<Tz5SliderStyle, ISliderStyle>
{
    static constexpr auto id = "tz5";

    float has_orb = 1.0f;
    float orb_frac = 0.8f;        ///< the travel, of a full turn
    float orb_thick = 0.1f;       ///< of the orb's radius
    float orb_back_thick = -1.0f; ///< negative: as `orb_thick`
    NamedColour orb_clr { "red" };
    NamedColour orb_clr_sel;  ///< while selected
    NamedColour orb_diff_clr; ///< while modulation moves the value
    NamedColour orb_ring_clr { "shade5" };

    // Of the dial's side times the widget's `grab_size`.
    float grab_width = 0.15f;
    float grab_height = 0.4f;
    float grab_corner_size = 0.1f;

    // Of the dial's side.
    float grab_shift = 0.3f;
    float knob_size = 0.9f;
    float shadow_shift = 0.1f;

    // Of the knob's diameter.
    float ring_size = 1.2f;
    float light_size = 1.1f;
    float shadow_size = 1.0f;

    NamedColour top_left_clr { "shade6" };
    NamedColour bot_right_clr { "shade0" };
    NamedColour shadow_clr { "shade0" };
    NamedColour light_clr { "shade7" };
    NamedColour ring_clr { "shade0" };

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("has_orb", has_orb);
        params.add_float_param("orb_frac", orb_frac);
        params.add_float_param("orb_thick", orb_thick);
        params.add_float_param("orb_back_thick", orb_back_thick);
        params.add_colour_param("orb_clr", orb_clr);
        params.add_colour_param("orb_clr_sel", orb_clr_sel);
        params.add_colour_param("orb_diff_clr", orb_diff_clr);
        params.add_colour_param("orb_ring_clr", orb_ring_clr);
        params.add_float_param("grab_width", grab_width);
        params.add_float_param("grab_height", grab_height);
        params.add_float_param("grab_shift", grab_shift);
        params.add_float_param("grab_corner_size", grab_corner_size);
        params.add_float_param("knob_size", knob_size);
        params.add_float_param("ring_size", ring_size);
        params.add_float_param("light_size", light_size);
        params.add_float_param("shadow_size", shadow_size);
        params.add_float_param("shadow_shift", shadow_shift);
        params.add_colour_param("top_left_clr", top_left_clr);
        params.add_colour_param("bot_right_clr", bot_right_clr);
        params.add_colour_param("shadow_clr", shadow_clr);
        params.add_colour_param("light_clr", light_clr);
        params.add_colour_param("ring_clr", ring_clr);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const auto dial = centred_square(area);
        const auto knob = centred_square(area, knob_size);
        paint_ring(g, dial, knob);
        paint_knob(g, dial, knob);
        paint_grab(g, value, face, dial);
        if (has_orb > 0.5f)
            paint_orb(g, value, modulated, face, dial);
    }

    virtual void paint_ring(juce::Graphics& g, const Box& /*dial*/, const Box& knob) const
    {
        // By default 1.2 * 0.9 = 1.08 of the dial's side, so the ring reaches slightly past the
        // dial's square.
        fill_ellipse(g, scaled_about_centre(knob, ring_size), ring_clr.get());
    }

    virtual void paint_knob(juce::Graphics& g, const Box& dial, const Box& knob) const
    {
        // Moved right and down, away from the light: a dial of 100 px shifts it by 10 px each way.
        const auto shadow =
            scaled_about_centre(knob, shadow_size) + Spot(dial.getWidth(), dial.getHeight()) * shadow_shift;
        const auto shade = shadow_clr.get();
        // Fades to the same colour without alpha, so the hue stays the same up to the edge.
        fill_ellipse(g, shadow,
                     radial_gradient(shade, shadow.getCentre(), shade.withAlpha(0.0f), shadow.getWidth() * 0.5f));

        const auto rim = scaled_about_centre(knob, light_size);
        // One gradient, laid out on the dial, serves both the rim and the knob, so their shading
        // lines up. The light goes on the whole rim and the knob then covers its middle, which
        // leaves the highlight only on the narrow band between them.
        const auto body = lighting(dial, top_left_clr.get(), bot_right_clr.get());
        fill_ellipse(g, rim, body);
        fill_ellipse(g, rim, lighting(dial, light_clr.get(), juce::Colours::transparentBlack));
        fill_ellipse(g, knob, body);
    }

    virtual void paint_grab(juce::Graphics& g, float value, const SliderFace& face, const Box& dial) const
    {
        const float unit = dial.getHeight() * face.grab_size;
        // withY() sets the top edge, not the centre. With a dial of 100 px and a grab_size of 1
        // the grab is 15 by 40 px and runs from 30 px above the centre to 10 px below it. The
        // shift does not scale with grab_size.
        const auto grab = dial.withSizeKeepingCentre(unit * grab_width, unit * grab_height)
                              .withY(dial.getCentreY() - dial.getHeight() * grab_shift);

        // The grab is laid out pointing up and then turned about the dial's centre; the rotation
        // has to exist before the fill.
        const ScopedRotation rotation(g, travel().angle(value), dial.getCentre());
        fill_rounded_rect(g, grab, unit * grab_corner_size, face.grab_clr.get());
    }

    virtual void paint_orb(juce::Graphics& g, float value, float modulated, const SliderFace& face,
                           const Box& dial) const
    {
        _paint_orb_back(g, dial);

        // The comparison is exact, so the smallest modulation switches the colour. An unset
        // orb_diff_clr leaves the usual one.
        const auto colour = value != modulated ? colour_or(orb_diff_clr, orb_colour(face)) : orb_colour(face);
        fill_pie(g, dial, travel().up_to(modulated, face.is_bipolar()), 1.0f - orb_thick, colour);
    }

protected:
    /// Where the light starts and ends along the dial's diagonal.
    static constexpr float lit_end = 0.282f, shaded_end = 0.718f;

    // The end points are relative to the dial, whatever shape is filled, so shapes of different
    // sizes get matching light.
    [[nodiscard]] static juce::FillType lighting(const Box& dial, juce::Colour lit, juce::Colour shaded,
                                                 float lit_y = lit_end)
    {
        return linear_gradient(lit, dial.getRelativePoint(lit_end, lit_y), shaded,
                               dial.getRelativePoint(shaded_end, shaded_end));
    }

    [[nodiscard]] DialTravel travel() const { return { orb_frac }; }

    [[nodiscard]] juce::Colour orb_colour(const SliderFace& face) const
    {
        return face.selected ? colour_or(orb_clr_sel, orb_clr.get()) : orb_clr.get();
    }

private:
    /// Whatever its thickness, the background arc runs along the middle of the value arc.
    void _paint_orb_back(juce::Graphics& g, const Box& dial) const
    {
        // The value arc is centred at 1 - orb_thick / 2 of the radius. With 0.1 and a background
        // of 0.04 the outer edge is at 0.97 and the inner one at 0.93, whose middle is 0.95 again.
        const float thick = orb_back_thick < 0.0f ? orb_thick : orb_back_thick;
        const float scale = 1.0f - (orb_thick - thick) * 0.5f;
        const auto box = scaled_about_centre(dial, scale);
        // A scale or an area of zero ends here, before the divisions by the scale and by the box's
        // width.
        if (box.isEmpty())
            return;

        // fill_pie() takes the hole relative to the box it fills, so the inner edge is divided by
        // the scale: 0.93 / 0.97 is about 0.96.
        float hole = (1.0f - (orb_thick + thick) * 0.5f) / scale;
        // A hole of 1 - 2 / width leaves a line of one pixel. A thickness of exactly 0 is exempt,
        // so it can still hide the background.
        if (thick != orb_thick && thick > 0.0f)
            hole = juce::jmin(hole, 1.0f - 2.0f / box.getWidth()); // at least one pixel
        fill_pie(g, box, travel().whole(), hole, orb_ring_clr.get());
    }
};
} // namespace zelk
