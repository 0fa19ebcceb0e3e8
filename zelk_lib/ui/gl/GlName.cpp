/*
 * Creates one OpenGL object name and logs a failure when it is still 0.
 */
#include "zelk_lib/ui/gl/GlName.h"

#include "zelk_lib/core/Logging.h"

namespace zelk
{
GLuint generate_gl_name(decltype(juce::gl::glGenBuffers) generate, const char* failure)
{
    GLuint name = 0;
    generate(1, &name);
    if (name == 0)
        log_static_error(failure);
    return name;
}
} // namespace zelk
