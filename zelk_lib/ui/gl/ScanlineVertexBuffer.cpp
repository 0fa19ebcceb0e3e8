/*
 * Owns a vertex array and a buffer of fixed capacity; `bind` makes both current, and GL calls that
 * fill or draw then act on them.
 */
#include "zelk_lib/ui/gl/ScanlineVertexBuffer.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/gl/GlName.h"

namespace zelk
{
using namespace juce::gl;

ScanlineVertexBuffer::ScanlineVertexBuffer(std::size_t capacity_bytes)
    : _vertex_array(generate_gl_name(glGenVertexArrays, "[GL] Failed to create Scanline VAO!!!")),
      _buffer(generate_gl_name(glGenBuffers, "[GL] Failed to create Scanline Vertex Buffer!!!"))
{
    bind();
    // Reserves the storage without filling it. This acts on the buffer bound just above.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_bytes), nullptr, GL_STREAM_DRAW);
}

ScanlineVertexBuffer::~ScanlineVertexBuffer()
{
    log_static("[GL] Deleting Point Mesh Vertex Buffer ID: " + juce::String(_buffer));
    // The checks only log; GL ignores names that do not exist when it deletes.
    for (const GLboolean exists : { glIsBuffer(_buffer), glIsVertexArray(_vertex_array) })
        if (exists == GL_FALSE)
            log_static_error("[GL] Unable to delete vertex buffer, does not exist");

    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertex_array);
}

void ScanlineVertexBuffer::bind() const
{
    glBindVertexArray(_vertex_array);
    // A vertex array does not record the GL_ARRAY_BUFFER binding, so the buffer is bound
    // separately.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
}
} // namespace zelk
