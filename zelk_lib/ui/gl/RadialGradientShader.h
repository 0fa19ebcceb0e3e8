#pragma once

#include "zelk_lib/ui/gl/ShaderProgram.h"

namespace zelk
{
/// Fills a QuadRenderer's quad with a smooth gradient around an origin, dithered so that dark shades show no bands.
/// Lengths are fractions of the width and of the height, so the gradient is as oval as the display.
class RadialGradientShader : public ShaderProgram
{
public:
    explicit RadialGradientShader(const juce::OpenGLContext& context);

    void set_inner_color(juce::Colour colour) { _set_colour("_inner_color", colour); }
    void set_outer_color(juce::Colour colour) { _set_colour("_outer_color", colour); }

    /// `y` counts from the top.
    void set_origin(float x, float y) { set_uniform("_origin_01", x, 1.0f - y); }

    /// At 0 and below there is only the outer colour.
    void set_radius(float radius) { set_uniform("_radius_01", radius); }

    /// In physical pixels.
    void set_display_dimensions(float width, float height) { set_uniform("_display_dimensions", width, height); }

    /// Plain black in place of the gradient.
    void set_high_contrast_mode(bool on) { set_uniform("_high_contrast_mode", on ? 1 : 0); }

private:
    void _set_colour(const char* name, juce::Colour colour);
};
} // namespace zelk
