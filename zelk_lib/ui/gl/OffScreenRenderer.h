#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
/// A frame buffer with a colour texture and a depth buffer, to draw into instead of the window. OpenGL thread only.
class OffScreenRenderer
{
public:
    OffScreenRenderer(int width, int height);

    /// If it is bound, drawing goes to the window again.
    ~OffScreenRenderer();

    OffScreenRenderer(const OffScreenRenderer&) = delete;
    OffScreenRenderer& operator=(const OffScreenRenderer&) = delete;

    /// Whether the driver calls the frame buffer complete.
    [[nodiscard]] bool is_valid() const noexcept { return _valid; }

    void bind() const;

    /// Makes all of the bound buffer the viewport, and transparent.
    void clear() const;

private:
    void _attach_output_texture();
    void _attach_depth_buffer();

    int _width;
    int _height;
    GLuint _frame_buffer = 0;
    GLuint _output_texture = 0;
    GLuint _depth_buffer = 0;
    bool _valid = false;
};

/// What has been drawn into the bound frame buffer, from its lower left corner, as an opaque picture the right way up.
[[nodiscard]] juce::Image read_gl_pixels(int width, int height);
} // namespace zelk
