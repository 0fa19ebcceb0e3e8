#include "tools/host/XDisplay.h"

#include <juce_core/juce_core.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
/// The framework never frees the visual of an OpenGL window, and the software driver not always its back buffer and
/// its option names.
extern "C" [[gnu::visibility("default")]] const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:XGetVisualInfo\nleak:swrast_dri.so";
}
#endif

namespace vusk_host
{
namespace
{
void suit_gl_driver_to_sanitizers([[maybe_unused]] void* display)
{
#if defined(__SANITIZE_THREAD__)
    // The software driver's workers synchronise in ways that cannot be seen from outside.
    setenv("LP_NUM_THREADS", "0", 1);
#elif defined(__SANITIZE_ADDRESS__) && __has_include(<dlfcn.h>)
    // An unloaded driver cannot be named in a suppression, and the editors load it and let it go again.
    // Asking it anything loads it, and a library that is never unloaded keeps it until the leak check has run.
    if (auto* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NODELETE))
        if (const auto ask = reinterpret_cast<const char* (*)(void*, int)>(dlsym(gl, "glXQueryExtensionsString")))
            ask(display, 0);
#endif
}
} // namespace

void prepare_x_display()
{
    static juce::DynamicLibrary xlib;
    if (!xlib.open("libX11.so.6"))
        return;

    const auto open_display = reinterpret_cast<void* (*)(const char*)>(xlib.getFunction("XOpenDisplay"));
    const auto intern_atom =
        reinterpret_cast<unsigned long (*)(void*, const char*, int)>(xlib.getFunction("XInternAtom"));
    // The framework takes the first display when none is named, and so does this.
    const auto name = juce::SystemStats::getEnvironmentVariable("DISPLAY", {});
    static void* const display =
        open_display != nullptr ? open_display(name.isEmpty() ? ":0.0" : name.toRawUTF8()) : nullptr;
    if (display == nullptr || intern_atom == nullptr)
        return;

    for (const char* atom : { "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                              "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
        intern_atom(display, atom, 0);
    suit_gl_driver_to_sanitizers(display);
}
} // namespace vusk_host
