#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// A dot that grows and fades with the modulated value, and a ring that grows with the value.
struct ColourDotStyle : NamedStyle<ColourDotStyle, GlyphStyle>
{
    static constexpr auto id = "clr_dot";

    float ring_thick = 0.04f;
    float min_r = 0.15f; ///< the diameter at 0, of that at 1
    float alpha0 = 1.0f;
    float alpha1 = 1.0f;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("ring_thick", ring_thick);
        params.add_float_param("min_r", min_r);
        params.add_float_param("alpha0", alpha0);
        params.add_float_param("alpha1", alpha1);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float value, float modulated, const SliderFace& face) const override
    {
        const auto dot = _circle_at(modulated), ring = _circle_at(value);
        const float opacity = juce::jmax(0.0f, std::lerp(alpha0, alpha1, modulated));
        const auto colour = face.bar_clr.get().withMultipliedAlpha(opacity);

        fill_ellipse(g, dot, colour);
        outline_ellipse(g, ring, side() * ring_thick,
                        dot.getWidth() >= ring.getWidth() ? juce::Colours::black : colour);
    }

    [[nodiscard]] Box _circle_at(float value) const
    {
        return centred_square(area, std::lerp(min_r, 1.0f, value) * (1.0f - ring_thick));
    }
};
} // namespace zelk
