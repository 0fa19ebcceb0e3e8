/*
 * Draws the gradient per pixel from GLSL embedded as text, which the constructor hands to
 * ShaderProgram to compile and link. The vertex stage passes positions through unchanged, so the
 * result depends on the pixel's place and on the uniforms that the header's setters fill.
 */
#include "zelk_lib/ui/gl/RadialGradientShader.h"

namespace zelk
{
namespace
{
constexpr const char* vertex_shader = R"(#version 150 core
in vec3 a_position;

void main()
{
    gl_Position = vec4(a_position, 1.0);
})";

constexpr const char* fragment_shader = R"(#version 150 core
uniform vec3 _inner_color;
uniform vec3 _outer_color;
uniform vec2 _origin_01;
uniform float _radius_01;
uniform vec2 _display_dimensions;
uniform int _high_contrast_mode;
out vec4 FragColor;

const int bayer[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);

void main()
{
    float from_origin = distance(gl_FragCoord.xy / _display_dimensions, _origin_01);
    float outwards = _radius_01 > 0.0 ? smoothstep(0.0, _radius_01, from_origin) : 1.0;

    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    float dither = (float(bayer[cell.y * 4 + cell.x]) / 16.0 - 0.5) / 255.0;

    vec3 color = mix(_inner_color, _outer_color, outwards) + dither;
    FragColor = vec4(_high_contrast_mode != 0 ? vec3(0.0) : color, 1.0);
})";
} // namespace

RadialGradientShader::RadialGradientShader(const juce::OpenGLContext& context)
    : ShaderProgram(context, { .vertex = vertex_shader, .fragment = fragment_shader, .attributes = { "a_position" } },
                    { .vertex_error = "[GL] RADIAL GRADIENT VERTEX: \n",
                      .fragment_error = "[Gl] RADIAL GRADIENT FRAGMENT: \n",
                      .link_error = "RADIAL GRADIENT LINKING: \n",
                      .program = "[GL]  RADIAL GRADIENT SHADER IS PROGRAM: " })
{
}

void RadialGradientShader::_set_colour(const char* name, juce::Colour colour)
{
    // Alpha is dropped, as the fragment stage writes 1.0 for it.
    set_uniform(name, colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue());
}
} // namespace zelk
