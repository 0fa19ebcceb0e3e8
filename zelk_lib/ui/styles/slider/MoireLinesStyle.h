/*
 * Draws evenly spaced upright lines clipped to a disc, then a second set with the same spacing,
 * turned about the disc's centre by the modulated value. One helper draws both sets, and the saved
 * graphics state takes the clip back at the end.
 */
#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// Two sets of parallel lines, one of which turns against the other.
struct MoireLinesStyle : NamedStyle<MoireLinesStyle, GlyphStyle>
{
    static constexpr auto id = "moire_lines";

    float n_lines = 8.0f;
    float line_thick = 0.04f; ///< of the turning lines, which are never thicker than a pixel

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("n_lines", n_lines);
        params.add_float_param("line_thick", line_thick);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        constexpr float travel = 5.14f, overhang_px = 20.0f;
        constexpr int extra_lines = 4;
        // The spacing is a division by n_lines, so zero must not get that far.
        if (n_lines <= 0.0f)
            return;

        const auto disc = inner_disc();
        const juce::Graphics::ScopedSaveState state(g);
        clip_to_ellipse(g, disc);
        _paint_lines(g, disc, 0, 1.0f, face.bar_clr.get());

        g.reduceClipRegion(disc.toNearestInt());
        // There is no turn at 0.5, where the two sets run parallel.
        const ScopedRotation rotation(g, (modulated - 0.5f) * travel, disc.getCentre());
        // For a side of 100 this is 0.8 at 0 and reaches the cap at 0.05.
        const float thickness = juce::jmin(1.0f, side() * line_thick * (modulated + 0.2f));
        _paint_lines(g, disc.expanded(0.0f, overhang_px), -extra_lines, thickness, face.bar_clr.get());
    }

    void _paint_lines(juce::Graphics& g, const Box& box, int first, float thickness, juce::Colour colour) const
    {
        // A negative index lies left of the box: -4 with 8 lines gives x = -0.5, which keeps the
        // turned set reaching further across the disc.
        for (int i = first; i < static_cast<int>(n_lines); ++i)
        {
            const float x = static_cast<float>(i) / n_lines;
            stroke_line(g, box.getRelativePoint(x, 0.0f), box.getRelativePoint(x, 1.0f), thickness, colour);
        }
    }
};
} // namespace zelk
