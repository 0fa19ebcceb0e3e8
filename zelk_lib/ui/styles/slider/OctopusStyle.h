/*
 * Turns the value into a height y above the bottom of the area and hangs everything on it: the
 * fill and its tint below, the picture with its top edge there, and last the line and ring, so
 * that they lie over the picture. The modulated value has no effect.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"
#include "zelk_lib/ui/styles/NamedPicture.h"

namespace zelk
{
/// A vertical level: a line with a ring on it, and below the line a tinted fill and a picture that rises with it.
struct OctopusStyle : NamedStyle<OctopusStyle, ISliderStyle>
{
    static constexpr auto id = "octopus";

    NamedPicture image;
    float thick = 0.02f; ///< of the height, but at least a pixel

    void add_params(LayoutParams& params) override
    {
        params.add_string_param("image", image.name);
        params.add_float_param("thick", thick);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float /*modulated*/, const SliderFace& face) override
    {
        constexpr float tint_alpha = 0.15f, faintest_picture = 0.1f;
        const auto colour = face.bar_clr.get();
        const float diameter = area.getHeight() * face.grab_size;
        const float stroke = juce::jmax(1.0f, area.getHeight() * thick);
        // Half a ring and a stroke stay free at the top. With a height of 200, a grab size of 0.1
        // and a stroke of 4, the travel is 186, so y stops 14 below the top.
        const float travel = area.getHeight() - diameter * 0.5f - stroke;
        const auto level = area.withTrimmedTop(area.getHeight() - travel * value);
        const float y = area.getBottom() - travel * value;

        fill_rect(g, level, _fill_clr.get().darker(0.4f));
        // The gradient spans the whole area, not the level, so the tint at a given height stays
        // put while the level moves.
        fill_rect(g, level,
                  linear_gradient(colour.withAlpha(tint_alpha), area.getTopLeft(),
                                  juce::Colours::black.withAlpha(tint_alpha), area.getBottomLeft()));

        const auto size = area.toNearestInt();
        // The image is drawn with the context's current opacity, so this has to come first.
        g.setOpacity(juce::jlimit(faintest_picture, 1.0f, value));
        g.drawImageTransformed(image.fitted_to(size.getWidth(), size.getHeight()),
                               juce::AffineTransform::translation(0.0f, y));

        const auto ring = square_around({ area.getCentreX(), y }, diameter);
        // Each line stops at the ring's edge and leaves its inside open.
        stroke_line(g, { area.getX(), y }, { ring.getX(), y }, stroke, colour);
        stroke_line(g, { area.getRight(), y }, { ring.getRight(), y }, stroke, colour);
        outline_ellipse(g, ring, stroke, colour);
    }

private:
    NamedColour _fill_clr { "shade0" };
};
} // namespace zelk
