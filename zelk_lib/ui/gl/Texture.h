#pragma once

#include <juce_opengl/juce_opengl.h>

#include <array>

namespace zelk
{
/// A small square texture. OpenGL thread only.
class Texture
{
public:
    static constexpr int size = 100;

    /// Red, green and blue, row by row from the bottom.
    using Pixels = std::array<std::array<GLubyte, 3>, size * size>;

    /// Without pixels the texture stays empty.
    explicit Texture(const Pixels* pixels);
    ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] bool is_valid() const noexcept { return _name != 0; }

    /// To texture unit 0.
    void bind_texture() const;

private:
    GLuint _name = 0;
};
} // namespace zelk
