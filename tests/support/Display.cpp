#include "tests/support/Display.h"

#include <juce_core/juce_core.h>

namespace zelk::test
{
void prepare_display()
{
#if JUCE_LINUX
    static juce::DynamicLibrary xlib { "libX11.so.6" };
    const auto open_display = reinterpret_cast<void* (*)(const char*)>(xlib.getFunction("XOpenDisplay"));
    const auto intern_atom =
        reinterpret_cast<unsigned long (*)(void*, const char*, int)>(xlib.getFunction("XInternAtom"));

    // It stays open, since a server forgets its atoms when its last client leaves.
    static void* const display = open_display != nullptr ? open_display(nullptr) : nullptr;
    if (display == nullptr)
        return;

    for (const char* name : { "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE",
                              "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
        intern_atom(display, name, 0);
#endif
}
} // namespace zelk::test
