#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// A soft diagonal cross whose arms widen until they cover the disc.
struct SmoothStyle : NamedStyle<SmoothStyle, GlyphStyle>
{
    static constexpr auto id = "smooth";

    float thick = 0.1f; ///< the arms' width at 0, of the diagonal

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("thick", thick);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        const auto clear = juce::Colours::transparentBlack;
        const float reach = std::lerp(thick, 1.0f, modulated) * 0.5f;
        const auto paint_arm = [&](Spot from, Spot to)
        {
            fill_ellipse(
                g, inner_disc(),
                linear_gradient(clear, from, clear, to,
                                { { 0.5f - reach, clear }, { 0.5f, face.bar_clr.get() }, { 0.5f + reach, clear } }));
        };
        paint_arm(area.getBottomLeft(), area.getTopRight());
        paint_arm(area.getTopLeft(), area.getBottomRight());
    }
};
} // namespace zelk
