#include "tests/support/Display.h"

#include <juce_core/juce_core.h>

#include <cstdlib>

#if JUCE_LINUX

#include <dlfcn.h>

/// The framework never frees the visual of an OpenGL window, and the software driver not always its back buffer.
extern "C" [[gnu::visibility("default")]] const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:XGetVisualInfo\nleak:swrast_dri.so";
}

namespace zelk::test
{
namespace
{
void make_window_manager_atoms(juce::DynamicLibrary& xlib, void* display)
{
    const auto intern = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(xlib.getFunction("XInternAtom"));
    for (const char* name : { "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                              "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
        intern(display, name, 0);
}

void suit_gl_driver_to_sanitizers([[maybe_unused]] void* display)
{
#if defined(__SANITIZE_THREAD__)
    // The software driver's workers synchronise in ways that cannot be seen from outside.
    setenv("LP_NUM_THREADS", "0", 1);
#elif defined(__SANITIZE_ADDRESS__)
    // An unloaded driver cannot be named in a suppression. Asking it anything loads it, and a library that is never
    // unloaded keeps it until the leak check has run, after the static destructors.
    if (auto* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NODELETE))
        if (const auto ask = reinterpret_cast<const char* (*)(void*, int)>(dlsym(gl, "glXQueryExtensionsString")))
            ask(display, 0);
#endif
}
} // namespace

void prepare_display()
{
    static juce::DynamicLibrary xlib("libX11.so.6");
    const auto open_display = reinterpret_cast<void* (*)(const char*)>(xlib.getFunction("XOpenDisplay"));

    // It stays open, since a server forgets its atoms when its last client leaves.
    static void* const display = open_display != nullptr ? open_display(nullptr) : nullptr;
    if (display == nullptr)
        return;

    make_window_manager_atoms(xlib, display);
    suit_gl_driver_to_sanitizers(display);
}
} // namespace zelk::test

#else

void zelk::test::prepare_display() {}

#endif
