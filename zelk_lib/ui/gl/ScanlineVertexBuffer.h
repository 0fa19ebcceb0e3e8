#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
/// A vertex array with one buffer whose contents change often. OpenGL thread only.
class ScanlineVertexBuffer
{
public:
    explicit ScanlineVertexBuffer(std::size_t capacity_bytes);
    ~ScanlineVertexBuffer();

    ScanlineVertexBuffer(const ScanlineVertexBuffer&) = delete;
    ScanlineVertexBuffer& operator=(const ScanlineVertexBuffer&) = delete;

    void bind() const;

private:
    GLuint _vertex_array = 0;
    GLuint _buffer = 0;
};
} // namespace zelk
