#include "zelk_lib/platform/WindowFocus.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <juce_gui_basics/juce_gui_basics.h>

#include "zelk_lib/platform/Xlib.h"

// The framework's own connection to the display, which its module header shows only to a build that asks for it.
#include <X11/Xutil.h>
#undef KeyPress
#undef SIZEOF
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>
#endif

namespace zelk::platform
{
#if JUCE_LINUX
namespace
{
const Xlib& xlib()
{
    static const Xlib library;
    return library;
}

bool is_loaded(const Xlib& library) noexcept
{
    return library.get_input_focus != nullptr && library.query_tree != nullptr && library.free != nullptr;
}

/// The child of the root window that holds the window, or 0 when the window cannot be asked about.
::Window top_level_of(::Display* display, ::Window window)
{
    for (;;)
    {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        const auto asked = xlib().query_tree(display, window, &root, &parent, &children, &count);
        if (children != nullptr)
            xlib().free(children);
        if (asked == 0)
            return 0;
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}
} // namespace

bool focus_is_elsewhere_in_frame(void* native_window)
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    if (system == nullptr || system->getDisplay() == nullptr || native_window == nullptr || !is_loaded(xlib()))
        return false;

    auto* display = system->getDisplay();
    const auto own = reinterpret_cast<::Window>(native_window);
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    ::Window focus = 0;
    int revert_to = 0;
    xlib().get_input_focus(display, &focus, &revert_to);
    if (focus == None || focus == PointerRoot || system->isParentWindowOf(own, focus))
        return false;

    const auto frame = top_level_of(display, own);
    return frame != 0 && system->isParentWindowOf(frame, focus);
}
#else
bool focus_is_elsewhere_in_frame(void*)
{
    return false;
}
#endif
} // namespace zelk::platform
