#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
// What the driver tells about itself and about our calls. OpenGL thread only, with a context current.

/// Empty when the driver does not know the name.
[[nodiscard]] juce::String gl_string(GLenum name);

/// 0 when the driver does not know the name.
[[nodiscard]] int gl_integer(GLenum name);

/// Logs the card's maker, its name and its versions.
void log_gpu_info();

/// The same, but only for the first caller in the process.
void log_gpu_info_once();

/// Logs each distinct message of the driver's debug output once.
void KHRONOS_APIENTRY gl_debug_message_callback(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                                const GLchar* message, const void* user_data);
} // namespace zelk
