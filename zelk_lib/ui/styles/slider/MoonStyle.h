#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// A moon that goes from its left half lit through full to its right half lit.
struct MoonStyle : NamedStyle<MoonStyle, GlyphStyle>
{
    static constexpr auto id = "moon";

    MoonStyle() { back.name = "shade3"; }

    float excursion = 0.5f; ///< the width of the lit part at either end of the range
    float darken = 0.7f;    ///< scales the lightness at the left edge

    void add_params(LayoutParams& params) override
    {
        params.add_colour_param("moon_back", back);
        params.add_float_param("excursion", excursion);
        params.add_float_param("darken", darken);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        const float bulge = juce::jmin(modulated, 1.0f - modulated);
        const float left = 0.5f - (modulated > 0.5f ? bulge : excursion);
        const float height = (1.0f - 0.8f * std::abs(0.5f - modulated)) * terminator_height(excursion, bulge);

        const auto light = face.selected_or_value_colour();
        const auto dark = light.withLightness(clamp01(darken * light.getLightness()));

        const juce::Graphics::ScopedSaveState state(g);
        clip_to_ellipse(g, area.getProportion(Box(left, 0.5f - height * 0.5f, excursion + bulge, height)));
        fill_ellipse(g, area, linear_gradient(dark, area.getTopLeft(), light, area.getTopRight()));
    }
};
} // namespace zelk
