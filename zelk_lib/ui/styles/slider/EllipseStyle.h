#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"
#include "zelk_lib/ui/styles/NamedPicture.h"

namespace zelk
{
/// A planet seen in phases, with an optional halo behind it (the glow) and a highlight in front (the glare).
/// The phase follows the modulated value, glow and glare the value. It all lies on whole pixels, as the picture does.
struct EllipseStyle : NamedStyle<EllipseStyle, ISliderStyle>
{
    static constexpr auto id = "ellipse";

    NamedPicture image;
    NamedColour shadow_clr { "shade3" };
    float excursion = 0.5f; ///< the shape of the terminator, the line between light and dark
    float squash = 0.4f;    ///< how much the terminator flattens away from the half phase

    NamedColour glow_clr;
    float glow_size_start = 0.05f; ///< the reach beyond the planet at value 0, of its radius
    float glow_size_end = 0.05f;   ///< the same at value 1
    float glow_pos = 0.9f;         ///< how much of the glow's radius is solid

    NamedColour glare_clr;
    NamedColour glare_clr_start; ///< the glare's centre at value 0
    float glare_centre_alpha = 1.0f;

    // A layout may set these; they do not show.
    NamedColour planet_clr { "shade8" };
    float darken = 0.7f;

    juce::Rectangle<int> planet_box;

    void add_params(LayoutParams& params) override
    {
        params.add_colour_param("shadow_clr", shadow_clr);
        params.add_colour_param("planet_clr", planet_clr);
        params.add_float_param("excursion", excursion);
        params.add_float_param("darken", darken);
        params.add_string_param("image", image.name);
        params.add_float_param("squash", squash);
        params.add_colour_param("glow_clr", glow_clr);
        params.add_float_param("glow_size_start", glow_size_start);
        params.add_float_param("glow_size_end", glow_size_end);
        params.add_float_param("glow_pos", glow_pos);
        params.add_colour_param("glare_clr", glare_clr);
        params.add_colour_param("glare_clr_start", glare_clr_start);
        params.add_float_param("glare_centre_alpha", glare_centre_alpha);
    }

    void set_area(const Box& bounds) override
    {
        const auto square = centred_square(bounds).toNearestInt();
        const float share = glare_clr.is_set() ? 0.8f : 0.95f; // the glare needs room
        planet_box = _concentric(square, _times(square.getWidth(), share));
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        if (glow_clr.is_set() && glow_size_start > 0.0f)
            _paint_glow(g, value);
        _paint_planet(g, modulated, face.is_bipolar());
        if (glare_clr.is_set())
            _paint_glare(g, value);
    }

private:
    [[nodiscard]] static int _times(int pixels, float factor)
    {
        return static_cast<int>(static_cast<float>(pixels) * factor);
    }

    [[nodiscard]] static juce::Rectangle<int> _concentric(juce::Rectangle<int> square, int side)
    {
        const int inset = (square.getWidth() - side) / 2;
        return { square.getX() + inset, square.getY() + inset, side, side };
    }

    [[nodiscard]] float _diameter() const { return static_cast<float>(planet_box.getWidth()); }

    void _paint_glow(juce::Graphics& g, float value) const
    {
        const auto colour = glow_clr.get();
        const float radius = (1.0f + std::lerp(glow_size_start, glow_size_end, std::sqrt(value))) * _diameter() * 0.5f;
        const auto disc = _concentric(planet_box, _times(planet_box.getWidth(), 1.0f + 2.0f * glow_size_end));
        fill_ellipse(g, disc.toFloat(),
                     radial_gradient(colour, planet_box.getCentre().toFloat(), colour.withAlpha(0.0f), radius,
                                     { { glow_pos, colour } }));
    }

    /// Up to the half phase the terminator's ellipse holds the dark side, from there on the lit one.
    void _paint_planet(juce::Graphics& g, float modulated, bool bipolar)
    {
        const bool mostly_lit = modulated > 0.5f;
        const float phase = bipolar ? modulated : modulated + (mostly_lit ? -0.5f : 0.5f);

        _paint_side(g, !mostly_lit);
        const juce::Graphics::ScopedSaveState state(g);
        clip_to_ellipse(g, _terminator(phase).toFloat());
        _paint_side(g, mostly_lit);
    }

    void _paint_side(juce::Graphics& g, bool lit)
    {
        if (!lit)
        {
            fill_ellipse(g, planet_box.toFloat(), shadow_clr.get());
            return;
        }

        const auto& picture = image.fitted_to(planet_box.getWidth(), planet_box.getHeight());
        const juce::Graphics::ScopedSaveState state(g);
        clip_to_ellipse(g, planet_box.toFloat());
        g.setOpacity(1.0f);
        g.drawImageAt(picture, planet_box.getX(), planet_box.getY());
    }

    [[nodiscard]] juce::Rectangle<int> _terminator(float phase) const
    {
        const auto centre = planet_box.getCentre().toFloat();
        const float bulge = juce::jmin(phase, 1.0f - phase);
        const float stretch = terminator_height(excursion, bulge);
        const int full_height = _times(planet_box.getHeight(), stretch);
        const int height = _times(full_height, 1.0f - clamp01(squash) * std::abs(0.5f - phase));

        return { static_cast<int>(centre.x - _diameter() * (phase > 0.5f ? bulge : excursion)),
                 static_cast<int>(centre.y - _diameter() * 0.5f * stretch) + (full_height - height) / 2,
                 static_cast<int>(_diameter() * (excursion + bulge) + 2.0f), height };
    }

    /// The glare grows as it travels from the planet's left edge to its centre.
    void _paint_glare(juce::Graphics& g, float value) const
    {
        const int side = planet_box.getWidth();
        const auto around = planet_box.translated(_times(side, juce::jmin(value, 1.0f) * 0.5f) - side / 2, 0);
        const float size = 1.25f * std::sqrt(value);

        const auto colour = glare_clr.get();
        const auto core = colour_or(glare_clr_start, colour).interpolatedWith(colour, value);
        fill_ellipse(g, _concentric(around, _times(side, size)).toFloat(),
                     radial_gradient(core.withAlpha(clamp01(glare_centre_alpha)), around.getCentre().toFloat(),
                                     colour.withAlpha(0.0f), _diameter() * 0.5f * size));
    }
};
} // namespace zelk
