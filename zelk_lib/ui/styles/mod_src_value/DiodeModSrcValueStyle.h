#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"

namespace zelk
{
/// A round light that brightens with the value, and whose solid core then grows.
struct DiodeModSrcValueStyle : NamedStyle<DiodeModSrcValueStyle, IModSrcValueStyle>
{
    static constexpr auto id = "diode";

    NamedColour center_clr;                        ///< unset: the widget's colour
    NamedColour center_clr_minus, center_clr_plus; ///< for bipolar values; unset: `center_clr`
    NamedColour edge_clr { "shade3" };
    float proportion_along_gradient = 0.8f; ///< the core at full value, of the radius

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("proportion_along_gradient", proportion_along_gradient);
        params.add_colour_param("center_clr", center_clr);
        params.add_colour_param("center_clr_minus", center_clr_minus);
        params.add_colour_param("center_clr_plus", center_clr_plus);
        params.add_colour_param("edge_clr", edge_clr);
    }

    void inherit_colours(const ModSrcValueFace& face) override
    {
        if (!center_clr.is_set())
            center_clr = face.mod_src_value;
        for (auto* colour : { &center_clr_minus, &center_clr_plus })
            if (!colour->is_set())
                *colour = center_clr;
    }

    void set_area(const Box& bounds) override
    {
        area = Layoutable::fit_square(bounds.toNearestInt(), 0.0f, 0.0f).reduced(1).toFloat();
    }

    void paint(juce::Graphics& g, const ModSrcValueFace& face) override
    {
        const auto edge = edge_clr.get();
        const float strength = 2.0f * (face.bipolar ? std::abs(face.value) : face.value);
        const auto core = edge.interpolatedWith(_full_colour(face).get(), strength);
        fill_ellipse(g, area,
                     radial_gradient(core, area.getCentre(), edge, area.getWidth() * 0.5f,
                                     { { _core_size(strength, face.bipolar), core } }));
    }

private:
    [[nodiscard]] const NamedColour& _full_colour(const ModSrcValueFace& face) const
    {
        if (!face.bipolar)
            return center_clr;
        return face.value > 0.0f ? center_clr_plus : center_clr_minus;
    }

    /// `strength` runs from 0 to 2, and the light has its full colour from 1 on. There is no core at 0 or below.
    [[nodiscard]] float _core_size(float strength, bool bipolar) const
    {
        if (!bipolar)
            return juce::jmax(0.0f, strength - 1.0f) * proportion_along_gradient;
        return strength >= 0.5f ? strength * proportion_along_gradient : 0.0f;
    }
};
} // namespace zelk
