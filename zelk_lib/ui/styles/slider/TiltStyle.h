#pragma once

#include "zelk_lib/ui/styles/slider/GlyphStyle.h"

namespace zelk
{
/// A half disc that tilts: filled at the modulated value, outlined at the value.
struct TiltStyle : NamedStyle<TiltStyle, GlyphStyle>
{
    static constexpr auto id = "tilt";

    float line_thick = 0.05f;

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        GlyphStyle::add_params(params);
    }

private:
    void paint_glyph(juce::Graphics& g, float value, float modulated, const SliderFace& face) const override
    {
        fill_path(g, _half_disc(modulated), face.bar_clr.get());
        stroke_path(g, _half_disc(value), side() * line_thick, face.grab_clr.get());
    }

    /// The lower half at 0.5; nearly the left half at 0 and nearly the right one at 1.
    [[nodiscard]] juce::Path _half_disc(float value) const
    {
        const float radius = inner_disc().getWidth() * 0.5f;
        const float tilt = (0.9f - 0.8f * value) * half_turn;

        juce::Path half;
        half.addCentredArc(area.getCentreX(), area.getCentreY(), radius, radius, tilt, 0.0f, half_turn, true);
        half.closeSubPath();
        return half;
    }
};
} // namespace zelk
