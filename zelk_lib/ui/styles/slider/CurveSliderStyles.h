#pragma once

#include "zelk_lib/ui/styles/slider/Tz5LuxurySliderStyle.h"

namespace zelk
{
/// The "tz5_luxury" knob without grab and glow, under a power curve that the value bends.
/// The widget's `grab_size` is the size of the curve's box.
struct CurveSliderStyle : NamedStyle<CurveSliderStyle, Tz5LuxurySliderStyle>
{
    static constexpr auto id = "curve";

    float thick = 2.0f; ///< of the box's height
    float curvature = 2.0f;
    float has_animation = 0.0f; ///< unless 0, the curve follows the modulated value
    float border_thick = 0.0f;  ///< taken off each side of the box, of the dial's side

    // A layout may set these; they do not show.
    juce::String border_style { "none" };
    NamedColour border_clr;

    void add_params(LayoutParams& params) override
    {
        Tz5LuxurySliderStyle::add_params(params);
        params.add_float_param("thick", thick);
        params.add_float_param("curvature", curvature);
        params.add_float_param("has_animation", has_animation);
        params.add_float_param("border_thick", border_thick);
        params.add_string_param("border_style", border_style);
        params.add_colour_param("border_clr", border_clr);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        Tz5LuxurySliderStyle::paint(g, value, modulated, face);

        const auto box = centred_square(area, face.grab_size - 2.0f * border_thick).toNearestInt().toFloat();
        if (!box.isEmpty())
            stroke_path(g, build_curve(box, value, modulated), box.getHeight() * thick,
                        face.selected_or(face.grab_clr));
    }

    void paint_grab(juce::Graphics&, float, const SliderFace&, const Box&) const override {}

    void paint_orb(juce::Graphics& g, float value, float modulated, const SliderFace& face,
                   const Box& dial) const override
    {
        // The orb under a curve keeps its full size: the luxury style's scaling is passed over on purpose.
        Tz5SliderStyle::paint_orb(g, value, modulated, face, dial); // NOLINT(bugprone-parent-virtual-call)
    }

    [[nodiscard]] virtual juce::Path build_curve(const Box& box, float value, float modulated) const
    {
        constexpr int pixels_per_point = 5, fewest_points = 20;

        juce::Path curve;
        const float exponent = std::pow(curvature, 0.5f - (has_animation == 0.0f ? value : modulated));
        if (std::isnan(exponent))
            return curve;

        const int steps = juce::jmax(static_cast<int>(box.getWidth()) / pixels_per_point, fewest_points) - 1;
        const auto point_at = [&](float t) { return box.getRelativePoint(t, 1.0f - std::pow(t, exponent)); };
        curve.startNewSubPath(point_at(0.0f));
        for (int i = 1; i <= steps; ++i)
            curve.lineTo(point_at(static_cast<float>(i) / static_cast<float>(steps)));
        return curve;
    }
};

/// A rise that straightens as the value grows.
struct CurveAttackSliderStyle : NamedStyle<CurveAttackSliderStyle, CurveSliderStyle>
{
    static constexpr auto id = "curve_attack";

    [[nodiscard]] juce::Path build_curve(const Box& box, float /*value*/, float modulated) const override
    {
        juce::Path curve;
        curve.startNewSubPath(box.getBottomLeft());
        curve.quadraticTo(box.getRelativePoint(modulated * 0.5f, modulated * 0.5f), box.getTopRight());
        return curve;
    }
};

/// A fall that straightens as the value grows.
struct CurveDecaySliderStyle : NamedStyle<CurveDecaySliderStyle, CurveSliderStyle>
{
    static constexpr auto id = "curve_decay";

    [[nodiscard]] juce::Path build_curve(const Box& box, float /*value*/, float modulated) const override
    {
        const Spot control(juce::jmax(box.getCentreX() * modulated, box.getX()),
                           std::lerp(box.getBottom(), box.getCentreY(), modulated));
        juce::Path curve;
        curve.startNewSubPath(box.getTopLeft());
        curve.quadraticTo(control, box.getBottomRight());
        return curve;
    }
};
} // namespace zelk
