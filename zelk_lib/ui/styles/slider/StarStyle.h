/*
 * Strokes an eight-cornered outline whose shape and rotation both follow the modulated value, with
 * a line width that the layout can set.
 */
#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// A star of eight points that turns while its four inner ones fold through the centre.
struct StarStyle : NamedStyle<StarStyle, GlyphStyle>
{
    static constexpr auto id = "star";

    float line_thick = 0.02f;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        constexpr float widest_fold = 0.707f, travel = 3.14f;
        const auto centre = area.getCentre();
        const float r = side() * 0.5f;
        // At 0 this is -0.707 r, which puts each diagonal corner between its neighbours and gives
        // an octagon. At 0.5 the four meet in the centre, and at 1 they have crossed to the
        // opposite side, so the lines form the star.
        const float s = std::lerp(-widest_fold, widest_fold, modulated) * r;
        const Spot corners[] = { { s, s }, { 0, -r }, { -s, s }, { r, 0 }, { -s, -s }, { 0, r }, { s, -s }, { -r, 0 } };

        juce::Path star;
        star.startNewSubPath(centre.translated(-r, 0.0f));
        for (const auto corner : corners)
            star.lineTo(centre + corner);

        const ScopedRotation rotation(g, modulated * travel, centre);
        stroke_path(g, star, side() * line_thick, face.bar_clr.get());
    }
};
} // namespace zelk
