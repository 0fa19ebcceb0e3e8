/*
 * Paints a level meter in layers: both blocks unlit, then their lit parts on top, then an optional
 * outline. The 0 dB position of the reading splits the width, and `hot_space` opens a gap around
 * that point. Without a reading nothing is painted, not even the unlit blocks.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"

namespace zelk
{
/// Two solid blocks, one up to 0 dB and a hot one beyond it.
struct BlockLevelStyle : NamedStyle<BlockLevelStyle, ILevelStyle>
{
    static constexpr auto id = "block";

    float hot_space = 0.0f; ///< the gap between the blocks, of the width

    void add_params(LayoutParams& params) override { params.add_float_param("hot_space", hot_space); }

    void paint(juce::Graphics& g, const LevelFace& face) override
    {
        if (!face.reading)
            return;

        const float width = area.getWidth();
        const float level_x = width * face.reading->level01;
        const float zero_db_x = width * face.reading->zero_db01;
        // Each block gives up half of the gap: with a width of 200, 0 dB at 0.75 and `hot_space`
        // 0.02, the normal block ends at 148 and the hot one starts at 152.
        const float half_gap = width * hot_space * 0.5f;
        const auto normal = area.withWidth(zero_db_x - half_gap);
        const auto hot = area.withLeft(zero_db_x + half_gap);

        fill_rect(g, normal, face.unlit_colour(false));
        fill_rect(g, hot, face.unlit_colour(true));
        // The cap keeps a level at or beyond 0 dB from lighting the gap.
        fill_rect(g, normal.withWidth(juce::jmin(level_x, normal.getWidth())), face.lit_colour(false));
        fill_rect(g, hot.withWidth(level_x - zero_db_x), face.lit_colour(true));

        if (face.outline_thick > 0.0f)
            _paint_outline(g, normal, hot, width * face.outline_thick, face.outline_colour);
    }

private:
    void _paint_outline(juce::Graphics& g, const Box& normal, const Box& hot, float thickness,
                        juce::Colour colour) const
    {
        // Separate blocks get a frame each. Touching ones share a frame and a thin dividing line,
        // as two frames would double up at the seam.
        if (hot_space > 0.0f)
        {
            outline_rect(g, normal, thickness, colour);
            outline_rect(g, hot, thickness, colour);
        }
        else
        {
            outline_rect(g, area, thickness, colour);
            stroke_line(g, normal.getTopRight(), normal.getBottomRight(), 1.0f, colour);
        }
    }
};
} // namespace zelk
