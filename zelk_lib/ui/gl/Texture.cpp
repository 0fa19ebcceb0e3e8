/*
 * Creates, fills, binds and deletes one GL texture name.
 */
#include "zelk_lib/ui/gl/Texture.h"

namespace zelk
{
using namespace juce::gl;

Texture::Texture(const Pixels* pixels)
{
    glGenTextures(1, &_name);
    bind_texture();
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A row is 100 * 3 = 300 bytes, a multiple of GL's default row alignment of 4.
    if (pixels != nullptr)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels->data());
}

Texture::~Texture()
{
    glDeleteTextures(1, &_name);
}

void Texture::bind_texture() const
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _name);
}
} // namespace zelk
