#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// Within 0.003 of cos(2 pi turns), and cheap enough to call for every point of a curve in every paint.
[[nodiscard]] inline float cos_turns(float turns)
{
    const float u = std::abs(turns) - std::trunc(std::abs(turns)) - 0.5f;
    const float u2 = u * u;
    return -(((59.87f - 55.9f * u2) * u2 - 19.45375f) * u2 + 0.9975f);
}

[[nodiscard]] inline float sin_turns(float turns)
{
    return cos_turns(turns - 0.25f);
}

/// The point `radius` away from `centre`, `turns` anticlockwise from 9 o'clock.
[[nodiscard]] inline Spot polar_point(Spot centre, float radius, float turns)
{
    return centre.translated(-cos_turns(turns) * radius, sin_turns(turns) * radius);
}

/// A rose curve whose number of petals follows the modulated value.
struct RoseStyle : NamedStyle<RoseStyle, GlyphStyle>
{
    static constexpr auto id = "rose";

    float n_points = 100.0f;
    float line_thick = 0.02f;
    float max_phi = 10.0f; ///< the curve's length, in turns
    float min_fact = 1.0f; ///< the petal factor at 0
    float max_fact = 2.0f; ///< and at 1

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("n_points", n_points);
        params.add_float_param("line_thick", line_thick);
        params.add_float_param("max_phi", max_phi);
        params.add_float_param("min_fact", min_fact);
        params.add_float_param("max_fact", max_fact);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        if (n_points <= 0.0f)
            return;

        const float petal_factor = std::lerp(min_fact, max_fact, modulated);
        float turns = 0.2f;
        const auto next_point = [&]
        {
            const float radius = inner_disc().getWidth() * 0.5f * cos_turns(petal_factor * turns);
            turns += max_phi / n_points;
            return polar_point(area.getCentre(), radius, turns);
        };

        juce::Path rose;
        rose.startNewSubPath(next_point());
        for (int i = 1; static_cast<float>(i) <= n_points; ++i)
            rose.lineTo(next_point());
        stroke_path(g, rose, side() * line_thick, face.bar_clr.get());
    }
};

/// A spiral that turns as it grows towards the circle around it.
struct SpiralStyle : NamedStyle<SpiralStyle, GlyphStyle>
{
    static constexpr auto id = "spiral";

    float n_circles = 8.0f;  ///< the turns of the full spiral
    float n_points = 100.0f; ///< its steps
    float line_thick = 0.02f;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("n_circles", n_circles);
        params.add_float_param("n_points", n_points);
        params.add_float_param("line_thick", line_thick);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float /*value*/, float modulated, const SliderFace& face) const override
    {
        if (n_points > 0.0f)
            stroke_path(g, _spiral(modulated), side() * line_thick, face.bar_clr.get());
        outline_ellipse(g, centred_square(area, 1.0f - line_thick), side() * line_thick, face.bar_clr.get());
    }

    [[nodiscard]] juce::Path _spiral(float modulated) const
    {
        constexpr int steps_at_zero = 30;
        const int steps = static_cast<int>((n_points - steps_at_zero) * modulated) + steps_at_zero;

        juce::Path spiral;
        spiral.startNewSubPath(area.getCentre());
        float turns = modulated;
        for (int i = 0; i <= steps; ++i)
        {
            turns += n_circles / n_points;
            spiral.lineTo(polar_point(area.getCentre(), static_cast<float>(i) / n_points * side() * 0.5f, turns));
        }
        return spiral;
    }
};
} // namespace zelk
