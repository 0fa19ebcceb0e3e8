/*
 * Fills a vertex buffer with 16-bit points and draws them as GL_POINTS.
 */
#include "zelk_lib/ui/gl/PointsMesh.h"

#include <algorithm>

namespace zelk
{
using namespace juce::gl;

void PointsMesh::upload(std::span<const Point> points)
{
    // OpenGL rejects a write beyond the buffer's size, so the points are cut to fit first.
    const auto fitting = points.first(std::min(points.size(), _capacity));
    _count = static_cast<GLsizei>(fitting.size());
    bind();
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(fitting.size_bytes()), fitting.data());
}

void PointsMesh::draw() const
{
    constexpr GLuint position = 0;
    bind();
    // GL_TRUE normalises the shorts: 65535 reaches the shader as 1.0.
    glVertexAttribPointer(position, 2, GL_UNSIGNED_SHORT, GL_TRUE, sizeof(Point), nullptr);
    glEnableVertexAttribArray(position);
    glDrawArrays(GL_POINTS, 0, _count);
    glDisableVertexAttribArray(position);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
} // namespace zelk
