#include "zelk_lib/platform/WindowFocus.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
// The framework's own connection to the display, and its X functions, which it otherwise keeps to itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#elif JUCE_WINDOWS
#include <windows.h>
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

/// Whether the window lies below the given one, looked for from the top down, so that only windows that the server
/// has just named are asked about, never one that may have gone since it was named elsewhere: in a process with no X
/// error handler, a question about a window that is gone ends it. Below a window of another client, the server must be
/// grabbed, so that none of them goes meanwhile; the plug-in's own windows go only on this thread.
bool lies_below(::Display* display, ::Window top, ::Window window, int depth = 0)
{
    constexpr int deepest = 16;
    if (depth == deepest)
        return false;

    const auto& x = *juce::X11Symbols::getInstance();
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (x.xQueryTree(display, top, &root, &parent, &children, &count) == 0)
        return false;

    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = children[i] == window || lies_below(display, children[i], window, depth + 1);
    if (children != nullptr)
        x.xFree(children);
    return found;
}

/// The window that holds the system's focus, or 0 when none does or the pointer's window takes the keys.
::Window system_focus(::Display* display)
{
    ::Window focus = 0;
    int revert_to = 0;
    juce::X11Symbols::getInstance()->xGetInputFocus(display, &focus, &revert_to);
    return focus == None || focus == PointerRoot ? 0 : focus;
}

bool holds(::Display* display, ::Window own, ::Window focus)
{
    return focus == own || lies_below(display, own, focus);
}

/// Whether the window lies within the top-level window that holds the plug-in's window (or the one given beside it),
/// but outside that: asked with the server grabbed.
bool lies_elsewhere_in_frame(::Display* display, ::Window own, ::Window window, ::Window beside = 0)
{
    const auto frame = top_level_of(display, beside != 0 ? beside : own);
    return frame != 0 && window != own && (window == frame || lies_below(display, frame, window));
}

struct ServerGrab
{
    explicit ServerGrab(::Display* display_to_grab) : display(display_to_grab)
    {
        juce::X11Symbols::getInstance()->xGrabServer(display);
    }
    ~ServerGrab()
    {
        juce::X11Symbols::getInstance()->xUngrabServer(display);
        juce::X11Symbols::getInstance()->xFlush(display);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

    ::Display* display;
};

/// The framework's display, with its lock held, where there is one and the window is given.
struct Connection
{
    explicit Connection(void* native_window)
        : system(juce::XWindowSystem::getInstanceWithoutCreating()),
          display(system != nullptr && native_window != nullptr ? system->getDisplay() : nullptr),
          own(reinterpret_cast<::Window>(native_window))
    {
    }

    juce::XWindowSystem* system;
    ::Display* display;
    ::Window own;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
};
} // namespace

bool focus_is_elsewhere_in_frame(void* native_window)
{
    const Connection connection { native_window };
    if (connection.display == nullptr)
        return false;

    const auto focus = system_focus(connection.display);
    if (focus == 0 || holds(connection.display, connection.own, focus))
        return false;
    const ServerGrab grab { connection.display };
    return lies_elsewhere_in_frame(connection.display, connection.own, focus);
}

std::uintptr_t focus_outside(void* native_window)
{
    const Connection connection { native_window };
    if (connection.display == nullptr)
        return 0;

    const auto focus = system_focus(connection.display);
    return focus == 0 || holds(connection.display, connection.own, focus) ? 0 : focus;
}

bool give_focus_back(std::uintptr_t window, void* native_window, void* beside)
{
    const Connection connection { native_window };
    const auto target = static_cast<::Window>(window);
    if (connection.display == nullptr || target == 0)
        return false;

    const auto focus = system_focus(connection.display);
    if (focus == 0 || !holds(connection.display, connection.own, focus))
        return false;

    // Only a window of the same top-level window is looked for, with no other client served meanwhile.
    const ServerGrab grab { connection.display };
    if (!lies_elsewhere_in_frame(connection.display, connection.own, target, reinterpret_cast<::Window>(beside)))
        return false;
    juce::X11Symbols::getInstance()->xSetInputFocus(connection.display, target, RevertToParent, CurrentTime);
    return true;
}

void let_keys_pass(void* native_window, bool pass)
{
    const Connection connection { native_window };
    if (connection.display == nullptr)
        return;

    const auto& x = *juce::X11Symbols::getInstance();
    XWindowAttributes attributes {};
    if (x.xGetWindowAttributes(connection.display, connection.own, &attributes) == 0)
        return;
    constexpr long keys = KeyPressMask | KeyReleaseMask;
    const auto wanted = pass ? attributes.your_event_mask & ~keys : attributes.your_event_mask | keys;
    if (wanted != attributes.your_event_mask)
        x.xSelectInput(connection.display, connection.own, wanted);
}
#elif JUCE_WINDOWS
bool focus_is_elsewhere_in_frame(void*)
{
    return false;
}

std::uintptr_t focus_outside(void* native_window)
{
    auto* const focus = GetFocus();
    const auto own = static_cast<HWND>(native_window);
    if (focus == nullptr || own == nullptr || focus == own || IsChild(own, focus))
        return 0;
    return reinterpret_cast<std::uintptr_t>(focus);
}

bool give_focus_back(std::uintptr_t window, void* native_window, void*)
{
    auto* const focus = GetFocus();
    const auto own = static_cast<HWND>(native_window);
    const auto target = reinterpret_cast<HWND>(window);
    if (focus == nullptr || own == nullptr || target == nullptr || (focus != own && !IsChild(own, focus))
        || !IsWindow(target))
        return false;
    return SetFocus(target) != nullptr;
}

void let_keys_pass(void*, bool) {}
#else
bool focus_is_elsewhere_in_frame(void*)
{
    return false;
}

std::uintptr_t focus_outside(void*)
{
    return 0;
}

bool give_focus_back(std::uintptr_t, void*, void*)
{
    return false;
}

void let_keys_pass(void*, bool) {}
#endif
} // namespace zelk::platform
