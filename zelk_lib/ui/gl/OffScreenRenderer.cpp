/*
 * Builds a frame buffer from an RGBA texture and a combined depth and stencil buffer, and copies
 * drawn pixels back into an image. The constructor leaves frame buffer 0 bound, so bind() must
 * come before clear() and drawing. Both clear() and read_gl_pixels() act on whatever is bound at
 * the time.
 */
#include "zelk_lib/ui/gl/OffScreenRenderer.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/gl/GlName.h"

#include <array>
#include <vector>

namespace zelk
{
using namespace juce::gl;

OffScreenRenderer::OffScreenRenderer(int width, int height) : _width(width), _height(height)
{
    log_static("[GL] INITIALIZING OFFSCREEN RENDERER");
    _frame_buffer = generate_gl_name(glGenFramebuffers, "[GL] OFFSCREEN RENDER FBO INVALID");
    log_static("[GL] SCANLINE FRAMEBUFFER IS: " + juce::String(_frame_buffer));

    // The attach helpers work on the bound frame buffer, so it must be bound before them, and the
    // status means something only once both parts are in place.
    glBindFramebuffer(GL_FRAMEBUFFER, _frame_buffer);
    _attach_output_texture();
    _attach_depth_buffer();
    _valid = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!_valid)
        log_static_error("[GL] Scanline Framebuffer creation unsuccessful");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffScreenRenderer::~OffScreenRenderer()
{
    log_static("[GL] Deleting FBO with ID: " + juce::String(_frame_buffer));
    // OpenGL ignores the name 0 when deleting, so a constructor that got only some of its names is
    // cleaned up the same way.
    glDeleteFramebuffers(1, &_frame_buffer);
    log_static("[GL] Deleting output texture with ID: " + juce::String(_output_texture));
    glDeleteTextures(1, &_output_texture);
    log_static("[GL] Deleting output depth buffer with ID: " + juce::String(_depth_buffer));
    glDeleteRenderbuffers(1, &_depth_buffer);
}

void OffScreenRenderer::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _frame_buffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
}

void OffScreenRenderer::clear() const
{
    glViewport(0, 0, _width, _height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OffScreenRenderer::_attach_output_texture()
{
    _output_texture = generate_gl_name(glGenTextures, "[GL] OUTPUT TEXTURE INVALID");
    log_static("[GL] SCANLINE TEXTURE IS: " + juce::String(_output_texture));

    glBindTexture(GL_TEXTURE_2D, _output_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 has storage, so the range ends there and the texture counts as complete without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _output_texture, 0);
}

void OffScreenRenderer::_attach_depth_buffer()
{
    _depth_buffer = generate_gl_name(glGenRenderbuffers, "[GL] DEPTH BUFFER INVALID");
    log_static("[GL] SCANLINE RENDER DEPTH BUFFER IS: " + juce::String(_depth_buffer));

    glBindRenderbuffer(GL_RENDERBUFFER, _depth_buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth_buffer);
}

juce::Image read_gl_pixels(int width, int height)
{
    // Four bytes a pixel keep the row length a multiple of four, so OpenGL's default packing adds
    // no padding.
    std::vector<std::array<GLubyte, 4>> pixels(static_cast<std::size_t>(width * height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    juce::Image image(juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData target(image, juce::Image::BitmapData::writeOnly);
    for (int index = 0; const auto& [red, green, blue, alpha] : pixels)
    {
        // OpenGL starts at the bottom row, the image at the top. With a width and height of 100,
        // index 0 goes to row 99 and index 100 to row 98. Alpha is dropped.
        target.setPixelColour(index % width, height - 1 - index / width, { red, green, blue });
        ++index;
    }
    return image;
}
} // namespace zelk
