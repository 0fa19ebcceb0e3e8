#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// The base of the styles that draw a small symbol on a disc. Their `area` is the disc's square, and their sizes are
/// fractions of its side.
struct GlyphStyle : ISliderStyle
{
    NamedColour back { "invisible" }; ///< registered after the parameters of the glyph

    void add_params(LayoutParams& params) override { params.add_colour_param("back", back); }

    void set_area(const Box& bounds) override { area = centred_square(bounds, 0.95f); }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) final
    {
        fill_ellipse(g, area, back.get());
        paint_glyph(g, value, modulated, face);
    }

protected:
    virtual void paint_glyph(juce::Graphics& g, float value, float modulated, const SliderFace& face) const = 0;

    [[nodiscard]] float side() const { return area.getWidth(); }

    /// Leaves room for an outline.
    [[nodiscard]] Box inner_disc() const { return centred_square(area, 0.92f); }
};
} // namespace zelk
