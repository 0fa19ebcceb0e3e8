#pragma once

// Linux only: the X library, loaded on demand as the framework loads it, so that the plug-in also runs on a machine
// without a window system. Included by the sources of this folder alone.

#include <juce_core/juce_core.h>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace zelk::platform
{
/// The X functions that this folder calls; each is null when the library is missing.
class Xlib
{
    juce::DynamicLibrary _library { "libX11.so.6" };

    template <typename Function>
    Function* _find(const char* name)
    {
        return reinterpret_cast<Function*>(_library.getFunction(name));
    }

public:
    decltype(XOpenDisplay)* const open_display = _find<decltype(XOpenDisplay)>("XOpenDisplay");
    decltype(XCloseDisplay)* const close_display = _find<decltype(XCloseDisplay)>("XCloseDisplay");
    decltype(XInternAtoms)* const intern_atoms = _find<decltype(XInternAtoms)>("XInternAtoms");
    decltype(XSetErrorHandler)* const set_error_handler = _find<decltype(XSetErrorHandler)>("XSetErrorHandler");
    decltype(XFree)* const free = _find<decltype(XFree)>("XFree");
    decltype(XSelectInput)* const select_input = _find<decltype(XSelectInput)>("XSelectInput");
    decltype(XFlush)* const flush = _find<decltype(XFlush)>("XFlush");
    decltype(XPending)* const pending = _find<decltype(XPending)>("XPending");
    decltype(XNextEvent)* const next_event = _find<decltype(XNextEvent)>("XNextEvent");
};
} // namespace zelk::platform
