/*
 * Draws one rectangle with texture coordinates over the whole viewport. The constructor stores the
 * corners in a vertex buffer and records their layout in a vertex array, so draw() binds just that
 * array and relies on the shader already in use. The context must be current from construction to
 * destruction.
 */
#include "zelk_lib/ui/gl/QuadRenderer.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/gl/GlName.h"

#include <cstddef>

namespace zelk
{
using namespace juce::gl;

namespace
{
struct Vertex
{
    GLfloat position[3];
    GLfloat tex_coords[2];
};

// Corners 0, 1, 2 and then 1, 2, 3 form two triangles that together span -1 to 1 both ways.
constexpr Vertex triangle_strip[] = {
    { { -1, 1, 0 }, { 0, 1 } },
    { { -1, -1, 0 }, { 0, 0 } },
    { { 1, 1, 0 }, { 1, 1 } },
    { { 1, -1, 0 }, { 1, 0 } },
};

void describe_attribute(GLuint location, GLint floats, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The stride is a whole vertex, 20 bytes; the texture coordinates start at byte 12.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}
} // namespace

QuadRenderer::QuadRenderer()
{
    log_static("[GL] SETTING UP QUAD RENDERER");
    _vertex_array = generate_gl_name(glGenVertexArrays, "[GL] FAILED TO CREATE VAO");
    log_static("[GL] QUAD VAO IS: " + juce::String(_vertex_array));
    _vertex_buffer = generate_gl_name(glGenBuffers, "[GL] FAILED TO CREATE VBO");
    log_static("[GL] QUAD VBO IS: " + juce::String(_vertex_buffer));

    glBindVertexArray(_vertex_array);
    // This binding must precede the attributes, because each one keeps the buffer that is bound
    // when it is described.
    glBindBuffer(GL_ARRAY_BUFFER, _vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangle_strip), triangle_strip, GL_STATIC_DRAW);
    describe_attribute(0, 3, offsetof(Vertex, position));
    describe_attribute(1, 2, offsetof(Vertex, tex_coords));
    glBindVertexArray(0);
}

QuadRenderer::~QuadRenderer()
{
    log_static("[GL] Deconstructing Quad Renderer");
    log_static("[GL] Deleting quad VAO with ID: " + juce::String(_vertex_array));
    glDeleteVertexArrays(1, &_vertex_array);
    log_static("[GL] Deleting quad VBO with ID: " + juce::String(_vertex_buffer));
    glDeleteBuffers(1, &_vertex_buffer);
}

void QuadRenderer::draw() const
{
    glBindVertexArray(_vertex_array);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, std::ssize(triangle_strip));
    glBindVertexArray(0);
}
} // namespace zelk
