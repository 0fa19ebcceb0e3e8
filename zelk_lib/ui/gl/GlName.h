#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
/// Asks the driver for one new object, through a function such as `glGenBuffers`. A refusal gives the name 0 and logs
/// `failure`. OpenGL thread only.
[[nodiscard]] GLuint generate_gl_name(decltype(juce::gl::glGenBuffers) generate, const char* failure);
} // namespace zelk
