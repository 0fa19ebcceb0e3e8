/*
 * Composes a bar from two transformed pictures and then hides what should not show. The paint
 * without a modulated value draws both pictures over a backing and covers the bar outside the
 * stretch from rest to value, then the strip beside it. The other paint calls it first and adds
 * the grab and, for a modulated widget, an orb. Parameters fill the layers, on_params_applied
 * loads their pictures, and set_area splits the bounds into strip and bar.
 */
#pragma once

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A vertical bar filled with two pictures that turn, scale, move and fade with the value.
struct PellorSliderStyle : NamedStyle<PellorSliderStyle, ISliderStyle>
{
    static constexpr auto id = "pellor";

    /// A setting at value 0 and at value 1.
    struct Sweep
    {
        [[nodiscard]] float at(float value) const { return std::lerp(from, to, value); }

        float from = 0.0f, to = 0.0f;
    };

    // One picture with its settings; `picture` is loaded from `file` in on_params_applied, and the
    // sweeps are evaluated anew in each paint.
    struct Layer
    {
        juce::String letter; ///< in the names of its parameters
        juce::String file;
        CachedBinaryImage picture;
        Sweep degrees;
        Sweep shift_x, shift_y; ///< of the widget's size
        Sweep scale_x, scale_y; ///< for a widget of `reference_height`
        Sweep opacity;
    };

    static constexpr float reference_height = 200.0f;

    PellorSliderStyle()
    {
        a.letter = "a";
        b.letter = "b";
    }

    Layer a, b;
    NamedColour non_bar_clr { "shade4" };
    NamedColour img_back_clr { "shade4" };
    NamedColour orb_clr { "slider_selected" };
    float orb_area_w = 0.2f; ///< the strip left of the bar, of the widget's width
    float orb_size = 3.0f;   ///< in grab heights

    Box full_area; ///< `area` is the bar alone

    void add_params(LayoutParams& params) override
    {
        // Each setting for both pictures before the next: "R_a0", "R_a1", "R_b0", "R_b1", "TX_a0", ...
        const std::pair<const char*, Sweep Layer::*> sweeps[] = {
            { "R_", &Layer::degrees },  { "TX_", &Layer::shift_x }, { "TY_", &Layer::shift_y },
            { "SX_", &Layer::scale_x }, { "SY_", &Layer::scale_y }, { "AL_", &Layer::opacity },
        };
        // Member pointers let one table serve both layers. The prefix and the letter form the
        // parameter name, so changing either breaks layouts that use it.
        for (const auto& [group, sweep] : sweeps)
            for (auto* layer : { &a, &b })
            {
                params.add_float_param(group + layer->letter + "0", (layer->*sweep).from);
                params.add_float_param(group + layer->letter + "1", (layer->*sweep).to);
            }
        for (auto* layer : { &a, &b })
            params.add_string_param("file_" + layer->letter, layer->file);
        params.add_colour_param("non_bar_clr", non_bar_clr);
        params.add_colour_param("img_back_clr", img_back_clr);
        params.add_colour_param("orb_clr", orb_clr);
        params.add_float_param("orb_area_w", orb_area_w);
        params.add_float_param("orb_size", orb_size);
    }

    // An empty file name leaves the layer's picture as it was.
    void on_params_applied() override
    {
        for (auto* layer : { &a, &b })
            if (layer->file.isNotEmpty())
                layer->picture.load(layer->file);
    }

    // Uses orb_area_w, so that has to be set before. With 0.2 and a width of 50, the bar starts 10
    // from the left and is 40 wide. It counts as vertical whatever its shape.
    void set_area(const Box& bounds) override
    {
        full_area = bounds;
        area = bounds.withTrimmedLeft(bounds.getWidth() * orb_area_w);
        vertical = true;
    }

    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        // This has to come first, as its covering rectangles would hide the grab and the orb.
        paint(g, value, face);

        const float grab_height = area.getHeight() * face.grab_size;
        fill_rect(g, _slice_at(value, grab_height), face.selected_or(face.grab_clr));

        // The binding may be null, in which case there is no orb.
        if (face.binding && face.binding->has_mod_sources)
        {
            const float diameter = grab_height * orb_size;
            fill_ellipse(g, _slice_at(modulated, diameter).withWidth(diameter), face.selected_or(orb_clr));
        }
    }

    void paint(juce::Graphics& g, float value, const SliderFace& face) override
    {
        fill_rect(g, area, img_back_clr.get());
        _paint_layer(g, a, value, face.is_bipolar());
        _paint_layer(g, b, value, face.is_bipolar());

        // The pictures stay visible between the rest position and the value.
        const float rest = face.is_bipolar() ? 0.5f : 0.0f;
        const float height = area.getHeight();
        // For a bipolar value of 0.3 and a height of 200, this covers the top 100 and the next
        // line the bottom 60, which leaves the pictures visible from 100 to 140.
        fill_rect(g, area.withTrimmedBottom(height * juce::jmax(value, rest)), non_bar_clr.get());
        fill_rect(g, area.withTrimmedTop(height * (1.0f - juce::jmin(value, rest))), non_bar_clr.get());

        // Painted after the pictures, because they are placed by the full area and can reach into
        // this strip.
        fill_rect(g, full_area.withWidth(full_area.getWidth() * orb_area_w), img_back_clr.get());
    }

private:
    [[nodiscard]] Box _slice_at(float value, float height) const
    {
        // Value 1 touches the top and value 0 the bottom: a slice of 20 in a bar of 200 sits 135
        // down at 0.25.
        return area.withHeight(height).translated(0.0f, (1.0f - value) * (area.getHeight() - height));
    }

    void _paint_layer(juce::Graphics& g, const Layer& layer, float value, bool bipolar) const
    {
        const float width = full_area.getWidth(), height = full_area.getHeight();
        const float zoom = height / reference_height;
        // The order matters: the turn is about the widget's centre, but the scaling is about the
        // origin and so moves that centre too, and the shift comes last so that it is not scaled.
        const auto transform = juce::AffineTransform::rotation(juce::degreesToRadians(layer.degrees.at(value)),
                                                               width * 0.5f, height * 0.5f)
                                   .scaled(layer.scale_x.at(value) * zoom, layer.scale_y.at(value) * zoom)
                                   .translated(layer.shift_x.at(value) * width, layer.shift_y.at(value) * height);
        // A scale of 0 cannot be inverted or drawn. Both scale sweeps start out as 0, so a layer
        // stays hidden until a layout sets them.
        if (transform.isSingularity())
            return;

        // Opacity runs over the result of distance_from_rest, while the other sweeps follow the
        // value itself. The clamp is for settings outside 0 to 1.
        g.setOpacity(clamp01(layer.opacity.at(distance_from_rest(value, bipolar))));
        g.drawImageTransformed(layer.picture.image, transform);
    }
};
} // namespace zelk
