#pragma once

#include "zelk_lib/ui/gl/ScanlineVertexBuffer.h"

#include <span>

namespace zelk
{
/// Points for the PointShader to draw. OpenGL thread only.
class PointsMesh
{
public:
    /// From 0 at the left or the bottom to 65535 at the right or the top.
    struct Point
    {
        GLushort x = 0, y = 0;
    };

    explicit PointsMesh(std::size_t capacity) : _capacity(capacity), _buffer(capacity * sizeof(Point)) {}

    /// Replaces the points. Those beyond the capacity are dropped.
    void upload(std::span<const Point> points);

    void bind() const { _buffer.bind(); }

    /// With the shader that is in use, which gets each point as attribute 0.
    void draw() const;

private:
    std::size_t _capacity;
    ScanlineVertexBuffer _buffer;
    GLsizei _count = 0;
};
} // namespace zelk
