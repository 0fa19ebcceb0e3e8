/*
 * Tells whether an OpenGL 3.2 context can be had. On Linux a trial context is created and
 * destroyed on a separate display connection, and the answer is kept; elsewhere it is simply yes.
 */
#include "zelk_lib/platform/OpenGl.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include "zelk_lib/platform/Xlib.h"
#endif

namespace zelk::platform
{
#if JUCE_LINUX
namespace
{
bool can_create_context(Display* display, GLXFBConfig config)
{
    const auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    // Pairs of attribute and value, ended by None: major 3, minor 2.
    constexpr int version[] = { GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 2, None };

    const GLXContext context = create != nullptr ? create(display, config, nullptr, True, version) : nullptr;
    if (context == nullptr)
        return false;

    glXDestroyContext(display, context);
    return true;
}

bool try_display()
{
    const Xlib xlib;
    Display* display = xlib.open_display != nullptr ? xlib.open_display(nullptr) : nullptr;
    if (display == nullptr)
        return false;

    // A refusal comes as an X error, which by default ends the process.
    const auto host_error_handler = xlib.set_error_handler([](Display*, XErrorEvent*) { return 0; });

    constexpr int wanted[] = { GLX_DOUBLEBUFFER, True, GLX_ALPHA_SIZE, 8, GLX_DEPTH_SIZE, 16, None };
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
    // Only the first matching configuration is tried.
    const bool works = count > 0 && can_create_context(display, configs[0]);

    xlib.free(configs);
    xlib.close_display(display);
    // The error handler is shared by the whole process, so the host's returns, but only after
    // closing, which can still deliver errors.
    xlib.set_error_handler(host_error_handler);
    return works;
}
} // namespace

bool can_ask_for_open_gl()
{
    // Tried once; a refusal is remembered too.
    static const bool answer = try_display();
    return answer;
}
#else
bool can_ask_for_open_gl()
{
    return true;
}
#endif
} // namespace zelk::platform
