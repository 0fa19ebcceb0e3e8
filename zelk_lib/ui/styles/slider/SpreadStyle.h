/*
 * Paints a slider's glyph as two equal outlined circles whose distance follows the modulated
 * value, with size and line width taken from the layout parameters.
 */
#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// Two circles that move apart.
struct SpreadStyle : NamedStyle<SpreadStyle, GlyphStyle>
{
    static constexpr auto id = "spread";

    float line_thick = 0.02f;
    float radius = 0.7f; ///< the circles' diameter

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        params.add_float_param("radius", radius);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        const auto circle = centred_square(area, radius);
        // At the default 0.7 the shift reaches 0.3 * 0.5 = 0.15 of a circle's width; at 0 both
        // circles coincide and look like one.
        const float shift = (1.0f - radius) * circle.getWidth() * 0.5f * modulated;
        for (const float x : { -shift, shift })
            outline_ellipse(g, circle.translated(x, 0.0f), side() * line_thick, face.bar_clr.get());
    }
};
} // namespace zelk
