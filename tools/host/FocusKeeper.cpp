#include "tools/host/FocusKeeper.h"

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#undef KeyPress

#include <poll.h>
#endif

namespace vusk_host
{
#if __has_include(<X11/Xlib.h>)
namespace
{
constexpr int look_every_ms = 2;

// Xlib's name for the event, a macro that would hide the framework's key class.
constexpr int key_press_event = 2;
} // namespace

/// Loaded on demand, as the framework loads it, on a connection of this host's own.
struct FocusKeeper::X
{
    juce::DynamicLibrary library { "libX11.so.6" };

    template <typename Function>
    Function* find(const char* name)
    {
        return reinterpret_cast<Function*>(library.getFunction(name));
    }

    decltype(XOpenDisplay)* const open_display = find<decltype(XOpenDisplay)>("XOpenDisplay");
    decltype(XCloseDisplay)* const close_display = find<decltype(XCloseDisplay)>("XCloseDisplay");
    decltype(XCreateWindow)* const create_window = find<decltype(XCreateWindow)>("XCreateWindow");
    decltype(XDestroyWindow)* const destroy_window = find<decltype(XDestroyWindow)>("XDestroyWindow");
    decltype(XMapWindow)* const map_window = find<decltype(XMapWindow)>("XMapWindow");
    decltype(XSelectInput)* const select_input = find<decltype(XSelectInput)>("XSelectInput");
    decltype(XGetInputFocus)* const get_input_focus = find<decltype(XGetInputFocus)>("XGetInputFocus");
    decltype(XSetInputFocus)* const set_input_focus = find<decltype(XSetInputFocus)>("XSetInputFocus");
    decltype(XQueryTree)* const query_tree = find<decltype(XQueryTree)>("XQueryTree");
    decltype(XFree)* const free = find<decltype(XFree)>("XFree");
    decltype(XPending)* const pending = find<decltype(XPending)>("XPending");
    decltype(XNextEvent)* const next_event = find<decltype(XNextEvent)>("XNextEvent");
    decltype(XSendEvent)* const send_event = find<decltype(XSendEvent)>("XSendEvent");
    decltype(XFlush)* const flush = find<decltype(XFlush)>("XFlush");

    Display* display = nullptr;
    ::Window frame = 0;
    ::Window keeper = 0; ///< the host's own window for the focus: a child of the frame, beside the plug-in
    ::Window plugin = 0; ///< the window that last took the focus from the keeper, where the keys go

    [[nodiscard]] bool loaded() const noexcept
    {
        return open_display && close_display && create_window && destroy_window && map_window && select_input
               && get_input_focus && set_input_focus && query_tree && free && pending && next_event && send_event
               && flush;
    }

    /// Whether the window lies within the frame; the frame itself counts.
    bool is_in_frame(::Window window)
    {
        while (window != 0 && window != frame)
        {
            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned int count = 0;
            const auto asked = query_tree(display, window, &root, &parent, &children, &count);
            if (children != nullptr)
                free(children);
            if (asked == 0 || parent == root)
                return false;
            window = parent;
        }
        return window == frame;
    }

    void take_focus_back()
    {
        ::Window focus = 0;
        int revert_to = 0;
        get_input_focus(display, &focus, &revert_to);
        if (focus == keeper || focus == None || focus == PointerRoot || !is_in_frame(focus))
            return;
        if (focus != frame)
            plugin = focus;
        set_input_focus(display, keeper, RevertToParent, CurrentTime);
        flush(display);
    }

    /// Waits until the server has sent something, or until it is time to look at the focus again.
    void wait_for_events()
    {
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        if (pending(display) == 0)
            poll(&connection, 1, look_every_ms);
    }

    void pass_keys_on()
    {
        while (pending(display) > 0)
        {
            XEvent event {};
            next_event(display, &event);
            if ((event.type != key_press_event && event.type != KeyRelease) || plugin == 0)
                continue;
            event.xkey.window = plugin;
            event.xkey.subwindow = None;
            send_event(display, plugin, False, event.type == key_press_event ? KeyPressMask : KeyReleaseMask, &event);
        }
        flush(display);
    }
};

FocusKeeper::FocusKeeper(juce::Component& window) : juce::Thread { "focus keeper" }
{
    auto x = std::make_unique<X>();
    auto* handle = window.getWindowHandle();
    if (!x->loaded() || handle == nullptr)
        return;
    x->display = x->open_display(nullptr);
    if (x->display == nullptr)
        return;

    x->frame = reinterpret_cast<::Window>(handle);
    XSetWindowAttributes attributes {};
    x->keeper = x->create_window(x->display, x->frame, 0, 0, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, 0,
                                 &attributes);
    x->select_input(x->display, x->keeper, KeyPressMask | KeyReleaseMask);
    x->map_window(x->display, x->keeper);
    x->flush(x->display);
    _x = std::move(x);
    startThread();
}

FocusKeeper::~FocusKeeper()
{
    stopThread(1000);
    if (_x != nullptr)
    {
        _x->destroy_window(_x->display, _x->keeper);
        _x->close_display(_x->display);
    }
}

// The connection is this thread's alone from here until the thread ends.
void FocusKeeper::run()
{
    while (!threadShouldExit())
    {
        _x->take_focus_back();
        _x->pass_keys_on();
        _x->wait_for_events();
    }
}
#else
struct FocusKeeper::X
{
};

FocusKeeper::FocusKeeper(juce::Component&) : juce::Thread { "focus keeper" } {}
FocusKeeper::~FocusKeeper() = default;
void FocusKeeper::run() {}
#endif
} // namespace vusk_host
