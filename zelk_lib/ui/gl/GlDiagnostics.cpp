/*
 * Reads the driver's strings and limits for the log and turns its debug messages into log entries,
 * where real faults are logged as errors and the rest as plain debug lines.
 */
#include "zelk_lib/ui/gl/GlDiagnostics.h"

#include "zelk_lib/core/Logging.h"

#include <atomic>

namespace zelk
{
using namespace juce::gl;

namespace
{
/// Null for a type of message that tells of no fault.
const char* name_of_fault(GLenum type)
{
    switch (type)
    {
        case GL_DEBUG_TYPE_ERROR: return "ERROR";
        case GL_DEBUG_TYPE_DEPRECATED_BEHAVIOR: return "DEPRECATED";
        case GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR: return "UNDEFINED";
        case GL_DEBUG_TYPE_PORTABILITY: return "PORTABILITY";
        default: return nullptr;
    }
}
} // namespace

juce::String gl_string(GLenum name)
{
    return juce::String::fromUTF8(reinterpret_cast<const char*>(glGetString(name)));
}

int gl_integer(GLenum name)
{
    GLint value = 0;
    // On an unknown name the call leaves `value` untouched, so its starting zero becomes the
    // answer.
    glGetIntegerv(name, &value);
    return value;
}

void log_gpu_info()
{
    const auto version = juce::String(gl_integer(GL_MAJOR_VERSION)) + "." + juce::String(gl_integer(GL_MINOR_VERSION));
    log_static("[GL] OpenGL/GPU: Vendor:  " + gl_string(GL_VENDOR));
    log_static("[GL] OpenGL/GPU: Render:  " + gl_string(GL_RENDERER));
    log_static("[GL] OpenGL/GPU: Version: " + gl_string(GL_VERSION) + " (" + version + ")");
    log_static("[GL] OpenGL/GPU: Shader:  " + gl_string(GL_SHADING_LANGUAGE_VERSION));
    log_static("[GL] Number of draw buffers: " + juce::String(gl_integer(GL_MAX_DRAW_BUFFERS)));
}

void log_gpu_info_once()
{
    static std::atomic<bool> logged = false;
    // `exchange` sets the flag and returns its old value in one step, so of two threads arriving
    // together only one logs.
    if (!logged.exchange(true))
        log_gpu_info();
}

void KHRONOS_APIENTRY gl_debug_message_callback(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message,
                                                const void*)
{
    const auto text = juce::String::fromUTF8(message);
    // Source, id and severity are left out of the text, so messages that differ only in those read
    // the same. Performance hints are no fault and go to the debug branch.
    if (const char* fault = name_of_fault(type))
        log_error_once("[GL] ERROR [" + juce::String(fault) + "] " + text);
    else
        log_once((type == GL_DEBUG_TYPE_PERFORMANCE ? "[GL] DEBUG [PERFORMANCE] " : "[GL] DEBUG [OTHER] ") + text);
}
} // namespace zelk
