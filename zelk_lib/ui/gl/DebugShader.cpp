/*
 * Draws a texture's colours with full opacity, ignoring its alpha, on vertices whose positions are
 * already in clip space, so no matrix is applied.
 */
#include "zelk_lib/ui/gl/DebugShader.h"

namespace zelk
{
namespace
{
constexpr const char* vertex_shader = R"(#version 150 core
in vec3 a_position;
in vec2 a_tex_coords;
out vec2 tex_coords;

void main()
{
    tex_coords = a_tex_coords;
    gl_Position = vec4(a_position, 1.0);
})";

constexpr const char* fragment_shader = R"(#version 150 core
uniform sampler2D image;
in vec2 tex_coords;
out vec4 FragColor;

void main()
{
    FragColor = vec4(texture(image, tex_coords).rgb, 1.0);
})";
} // namespace

DebugShader::DebugShader(const juce::OpenGLContext& context)
    : ShaderProgram(
        context,
        { .vertex = vertex_shader, .fragment = fragment_shader, .attributes = { "a_position", "a_tex_coords" } },
        { .vertex_error = "DEBUG VERTEX ERROR:\n",
          .fragment_error = "DEBUG FRAGMENT ERROR:\n",
          .link_error = "DEBUG LINK ERROR:\n",
          .program = "[GL] DEBUG SHADER IS PROGRAM: " })
{
    // Points the sampler at texture unit 0, so the image to show must be bound to that unit when
    // drawing.
    set_uniform("image", 0);
}
} // namespace zelk
