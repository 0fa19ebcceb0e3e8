#pragma once

#include "zelk_lib/ui/gl/ShaderProgram.h"

namespace zelk
{
/// Draws the points of a PointsMesh as soft round sprites.
class PointShader : public ShaderProgram
{
public:
    explicit PointShader(const juce::OpenGLContext& context);

    void set_color(juce::Colour colour);
    void set_thickness(float pixels) { set_uniform("thickness", pixels); }

    /// The opacity falls from the centre to the rim with the distance to this power.
    void set_shape(float exponent) { set_uniform("shape", exponent); }

    /// The opacity at the centre.
    void set_intensity(float intensity) { set_uniform("intensity01", intensity); }
};
} // namespace zelk
