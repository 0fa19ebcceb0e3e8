#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// Two circles side by side; the one that the value turns away from shrinks.
struct PanStyle : NamedStyle<PanStyle, GlyphStyle>
{
    static constexpr auto id = "pan";

    float line_thick = 0.05f;
    float radius = 0.7f; ///< the circles' full diameter
    float dist = 0.7f;   ///< between their centres, of that diameter

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        params.add_float_param("radius", radius);
        params.add_float_param("dist", dist);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        const float position = 2.0f * modulated - 1.0f;
        for (const float direction : { -1.0f, 1.0f })
        {
            const auto circle = centred_square(area, radius * juce::jmin(1.0f, 1.0f + direction * position));
            outline_ellipse(g, circle.translated(direction * side() * radius * dist * 0.5f, 0.0f), side() * line_thick,
                            face.bar_clr.get());
        }
    }
};
} // namespace zelk
