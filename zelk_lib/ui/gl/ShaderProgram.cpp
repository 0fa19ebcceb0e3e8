/*
 * Compiles two shader stages, fixes their attribute and output locations, links them and logs each
 * failure. The outcome ends up in `_valid`, which gates `use` and the setting of uniforms.
 */
#include "zelk_lib/ui/gl/ShaderProgram.h"

#include "zelk_lib/core/Logging.h"

namespace zelk
{
using namespace juce::gl;

ShaderProgram::ShaderProgram(const juce::OpenGLContext& context, const Source& source, const LogTexts& texts)
    : _program(context)
{
    const bool has_vertex = _check(_program.addVertexShader(source.vertex), texts.vertex_error);
    const bool has_fragment = _check(_program.addFragmentShader(source.fragment), texts.fragment_error);

    // Locations take effect only at a link, so they are bound before it. The first attribute
    // listed gets 0, the next 1.
    GLuint location = 0;
    for (const char* attribute : source.attributes)
        glBindAttribLocation(_program.getProgramID(), location++, attribute);
    glBindFragDataLocation(_program.getProgramID(), 0, source.output);

    // Some drivers link a program that lacks one of its shaders.
    _valid = _check(_program.link(), texts.link_error) && has_vertex && has_fragment;
    log_static(texts.program + juce::String(_program.getProgramID()));
}

void ShaderProgram::use() const
{
    if (_valid)
        _program.use();
}

bool ShaderProgram::_check(bool succeeded, const char* error_text) const
{
    // Read straight after the step that failed, before a later failure replaces the text.
    if (!succeeded)
        log_static_error(error_text + _program.getLastError());
    return succeeded;
}
} // namespace zelk
