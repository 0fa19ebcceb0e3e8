#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
/// A quad that covers the viewport. Attribute 0 is the position (vec3), attribute 1 the texture coordinate (vec2).
/// OpenGL thread only.
class QuadRenderer
{
public:
    QuadRenderer();
    ~QuadRenderer();

    QuadRenderer(const QuadRenderer&) = delete;
    QuadRenderer& operator=(const QuadRenderer&) = delete;

    /// With the shader that is in use.
    void draw() const;

private:
    GLuint _vertex_array = 0;
    GLuint _vertex_buffer = 0;
};
} // namespace zelk
