#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// An iris that closes over the first half of the range and opens over the second, with a pointer on its moving edge.
struct IrisPosStyle : NamedStyle<IrisPosStyle, GlyphStyle>
{
    static constexpr auto id = "irispos";

    float line_thick = 0.01f;
    float radius = 0.2f; ///< the pupil's diameter

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        params.add_float_param("radius", radius);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float value, float modulated, const SliderFace& /*face*/) const override
    {
        constexpr float pointer_weight = 2.5f;
        const auto iris = inner_disc();
        const auto colour = _ring_clr.get();
        const float edge = 2.0f * full_turn * modulated;

        outline_ellipse(g, iris, side() * line_thick, colour);
        fill_pie(g, iris, modulated < 0.5f ? Arc { edge, full_turn } : Arc { 0.0f, edge - full_turn }, 0.0f,
                 colour.withMultipliedAlpha(0.5f));
        fill_ellipse(g, centred_square(area, radius), juce::Colours::black);

        const ScopedRotation rotation(g, 2.0f * full_turn * value, iris.getCentre());
        stroke_line(g, iris.getRelativePoint(0.5f, 0.0f), iris.getCentre(), side() * line_thick * pointer_weight,
                    colour);
    }

    NamedColour _ring_clr { "iris_pos_ring_clr" };
};
} // namespace zelk
