#include "zelk_lib/platform/WindowFocus.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
// The framework's own connection to the display, and its X functions, which it otherwise keeps to itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#endif

namespace zelk::platform
{
#if JUCE_LINUX
namespace
{
/// The child of the root window that holds the window, or 0 when the window cannot be asked about.
::Window top_level_of(::Display* display, ::Window window)
{
    const auto& x = *juce::X11Symbols::getInstance();
    for (;;)
    {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        const auto asked = x.xQueryTree(display, window, &root, &parent, &children, &count);
        if (children != nullptr)
            x.xFree(children);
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
    if (system == nullptr || system->getDisplay() == nullptr || native_window == nullptr)
        return false;

    auto* display = system->getDisplay();
    const auto own = reinterpret_cast<::Window>(native_window);
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    ::Window focus = 0;
    int revert_to = 0;
    juce::X11Symbols::getInstance()->xGetInputFocus(display, &focus, &revert_to);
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
