#pragma once

#include <juce_opengl/juce_opengl.h>

#include <initializer_list>

namespace zelk
{
/// A vertex and a fragment shader, linked; the base of our shaders. A failure to build is logged and leaves a program
/// that nothing must be drawn with. OpenGL thread only.
class ShaderProgram
{
public:
    [[nodiscard]] bool is_valid() const noexcept { return _valid; }

    /// Makes this the program that draws.
    void use() const;

protected:
    struct Source
    {
        const char* vertex = nullptr;
        const char* fragment = nullptr;
        std::initializer_list<const char*> attributes; ///< in the order of their locations
        const char* output = "FragColor";
    };

    /// What stands in the log before the driver's complaints, and before the program's name.
    struct LogTexts
    {
        const char* vertex_error = "";
        const char* fragment_error = "";
        const char* link_error = "";
        const char* program = "";
    };

    ShaderProgram(const juce::OpenGLContext& context, const Source& source, const LogTexts& texts);
    ~ShaderProgram() = default;

    /// Makes the program current first. A uniform that it lacks is passed over.
    template <typename... Values>
    void set_uniform(const char* name, Values... values)
    {
        use();
        if (_valid)
            _program.setUniform(name, values...);
    }

private:
    [[nodiscard]] bool _check(bool succeeded, const char* error_text) const;

    juce::OpenGLShaderProgram _program;
    bool _valid = false;
};
} // namespace zelk
