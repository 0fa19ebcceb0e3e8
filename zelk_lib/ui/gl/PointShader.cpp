/*
 * Supplies the GLSL stages that turn a vertex into a round, fading sprite; its size takes effect
 * only while GL_PROGRAM_POINT_SIZE is enabled.
 */
#include "zelk_lib/ui/gl/PointShader.h"

namespace zelk
{
namespace
{
constexpr const char* vertex_shader = R"(#version 150 core
uniform float thickness;
in vec2 position;

void main()
{
    gl_PointSize = thickness;
    gl_Position = vec4(2.0 * position - 1.0, 0.0, 1.0);
})";

// gl_PointCoord runs from 0 to 1 across the sprite, so the doubled distance is 1 at the rim. With
// shape 1, halfway out gives half the intensity.
constexpr const char* fragment_shader = R"(#version 150 core
uniform vec3 color;
uniform float shape;
uniform float intensity01;
out vec4 frag_color;

void main()
{
    float from_centre = 2.0 * distance(gl_PointCoord, vec2(0.5));
    if (from_centre > 1.0)
        discard;
    frag_color = vec4(color / 255.0, (1.0 - pow(from_centre, shape)) * intensity01);
})";
} // namespace

PointShader::PointShader(const juce::OpenGLContext& context)
    : ShaderProgram(
        context,
        { .vertex = vertex_shader, .fragment = fragment_shader, .attributes = { "position" }, .output = "frag_color" },
        { .link_error = "[GL] POINT SHADER FAILED TO LOAD!!!\n", .program = "[GL] POINT SHADER LINKED AS PROGRAM: " })
{
}

void PointShader::set_color(juce::Colour colour)
{
    // Channels are passed as 0 to 255, since the fragment shader divides by 255.
    set_uniform("color", static_cast<float>(colour.getRed()), static_cast<float>(colour.getGreen()),
                static_cast<float>(colour.getBlue()));
}
} // namespace zelk
