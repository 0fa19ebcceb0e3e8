#include "tools/host/XDisplay.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#endif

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
/// vusk-host's own connection to the display, which stays open.
void* own_display = nullptr;

juce::DynamicLibrary& xlib()
{
    static juce::DynamicLibrary library;
    [[maybe_unused]] static const bool opened = library.open("libX11.so.6");
    return library;
}

#if __has_include(<X11/Xlib.h>)
using GetErrorText = int (*)(Display*, int, char*, int);
GetErrorText get_error_text = nullptr;
std::atomic<bool> window_has_gone = false;

/// A window of another client may go while the framework still asks about it, as when a focus change races with
/// the end of the window that had the focus. A host notes such an error and goes on, where Xlib's own handler would
/// end the process.
int note_and_go_on(Display* display, XErrorEvent* error)
{
    // Once the watched window is gone, the framework's questions about it and its children fail as expected.
    if (window_has_gone)
        return 0;
    char text[256] = {};
    if (get_error_text != nullptr)
        get_error_text(display, error->error_code, text, static_cast<int>(sizeof text));
    std::fprintf(stderr, "vusk-host: passed over an X error: %s (request code %d.%d)\n", text, error->request_code,
                 error->minor_code);
    return 0;
}
#endif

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

void initialise_xlib()
{
#if __has_include(<X11/Xlib.h>)
    [[maybe_unused]] static const bool initialised = []
    {
        const auto init_threads = reinterpret_cast<int (*)()>(xlib().getFunction("XInitThreads"));
        const auto set_error_handler =
            reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(xlib().getFunction("XSetErrorHandler"));
        if (init_threads == nullptr || set_error_handler == nullptr)
            return false;

        get_error_text = reinterpret_cast<GetErrorText>(xlib().getFunction("XGetErrorText"));
        init_threads();
        set_error_handler(note_and_go_on);
        return true;
    }();
#endif
}

bool prepare_x_display()
{
    initialise_xlib();
    const auto name = juce::SystemStats::getEnvironmentVariable("DISPLAY", {});
#if __has_include(<X11/Xlib.h>)
    // The framework takes the first display where none is named, which may be another user's.
    if (name.isEmpty())
        return false;
#endif
    const auto open_display = reinterpret_cast<void* (*)(const char*)>(xlib().getFunction("XOpenDisplay"));
    const auto intern_atom =
        reinterpret_cast<unsigned long (*)(void*, const char*, int)>(xlib().getFunction("XInternAtom"));
    if (own_display == nullptr && open_display != nullptr)
        own_display = open_display(name.toRawUTF8());
    auto* const display = own_display;
    if (display == nullptr || intern_atom == nullptr)
        return true;

    for (const char* atom : { "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                              "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
        intern_atom(display, atom, 0);
    suit_gl_driver_to_sanitizers(display);
    return true;
}

void watch_window_end([[maybe_unused]] void* window)
{
#if __has_include(<X11/Xlib.h>)
    const auto select_input = reinterpret_cast<int (*)(Display*, Window, long)>(xlib().getFunction("XSelectInput"));
    const auto flush = reinterpret_cast<int (*)(Display*)>(xlib().getFunction("XFlush"));
    auto* display = static_cast<Display*>(own_display);
    if (display != nullptr && select_input != nullptr && flush != nullptr && window != nullptr)
    {
        select_input(display, reinterpret_cast<Window>(window), StructureNotifyMask);
        flush(display);
    }
#endif
}

bool has_window_ended()
{
#if __has_include(<X11/Xlib.h>)
    const auto pending = reinterpret_cast<int (*)(Display*)>(xlib().getFunction("XPending"));
    const auto next_event = reinterpret_cast<int (*)(Display*, XEvent*)>(xlib().getFunction("XNextEvent"));
    auto* display = static_cast<Display*>(own_display);
    if (display == nullptr || pending == nullptr || next_event == nullptr)
        return false;
    // This connection asks for nothing else, so that all its events are about the watched window.
    while (pending(display) > 0)
    {
        XEvent event {};
        next_event(display, &event);
        if (event.type == DestroyNotify)
            window_has_gone = true;
    }
    return window_has_gone;
#else
    return false;
#endif
}
} // namespace vusk_host
