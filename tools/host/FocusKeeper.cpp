#include "tools/host/FocusKeeper.h"

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#undef KeyPress

#include <poll.h>

#include <iostream>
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
    decltype(XGrabServer)* const grab_server = find<decltype(XGrabServer)>("XGrabServer");
    decltype(XUngrabServer)* const ungrab_server = find<decltype(XUngrabServer)>("XUngrabServer");
    decltype(XGetWindowAttributes)* const get_window_attributes =
        find<decltype(XGetWindowAttributes)>("XGetWindowAttributes");

    Display* display = nullptr;
    ::Window frame = 0;
    ::Window keeper = 0; ///< the window for the focus when taken back: a child of the frame, beside the plug-in
    ::Window plugin = 0; ///< the window that last took the focus from the keeper, where the keys go
    HostFocus way = HostFocus::taken_back;
    ::Window left_with = 0; ///< the window that last kept the focus when it was looked at
    int looks = 0;

    [[nodiscard]] bool loaded() const noexcept
    {
        return open_display && close_display && create_window && destroy_window && map_window && select_input
               && get_input_focus && set_input_focus && query_tree && free && pending && next_event && send_event
               && flush && grab_server && ungrab_server && get_window_attributes;
    }

    /// Where the window lies in the tree: its parent, 0 for a top-level window or one that cannot be asked about,
    /// and how many children it has.
    struct Place
    {
        ::Window parent = 0;
        unsigned int children = 0;
    };

    Place place_of(::Window window)
    {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        const auto asked = query_tree(display, window, &root, &parent, &children, &count);
        if (children != nullptr)
            free(children);
        if (asked == 0 || parent == root)
            return {};
        return { parent, count };
    }

    /// Whether the window lies within the frame; the frame itself counts.
    bool is_in_frame(::Window window)
    {
        while (window != 0 && window != frame)
            window = place_of(window).parent;
        return window == frame;
    }

    /// Whether the window is the frame, or one of the frame's own windows for input, such as the framework's window
    /// for keys: a child of the frame with no children. The plug-in's windows lie deeper, below the one that the host
    /// gives it.
    bool is_hosts_own(::Window window)
    {
        if (window == frame)
            return true;
        const auto place = place_of(window);
        return place.parent == frame && place.children == 0;
    }

    /// Taken back, the focus comes from the plug-in; held, only from the host's own windows, or from nowhere at the
    /// start, once the keeper is on the screen.
    /// A window that has the focus is asked about with the server grabbed, so that it cannot go in the meantime;
    /// one that was left with the focus is not asked about again while it keeps it.
    void take_focus_back()
    {
        ::Window focus = 0;
        int revert_to = 0;
        get_input_focus(display, &focus, &revert_to);
        if (focus == home() || (focus == left_with && focus != None && focus != PointerRoot))
            return;

        grab_server(display);
        get_input_focus(display, &focus, &revert_to);
        if (should_take(focus))
        {
            if (focus != frame && focus != None && focus != PointerRoot)
                plugin = focus;
            set_input_focus(display, home(), RevertToParent, CurrentTime);
            left_with = 0;
        }
        else
        {
            left_with = focus;
        }
        ungrab_server(display);
        flush(display);
    }

    /// Where the host puts the focus: held, in the frame itself, as a host does that holds it in its top-level window,
    /// where the server gives a key to the window under the pointer that asks for keys, the plug-in's too.
    ::Window home() const noexcept { return way == HostFocus::held ? frame : keeper; }

    /// Held, the host asks for the keys in the frame and in its windows around the plug-in's, where they arrive that
    /// pass the plug-in's windows by. Asked again now and then, for windows made since; the server must be grabbed.
    void ask_for_keys()
    {
        select_input(display, frame, KeyPressMask | KeyReleaseMask);
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (query_tree(display, frame, &root, &parent, &children, &count) == 0)
            return;
        for (unsigned int i = 0; i < count; ++i)
            if (children[i] != keeper)
                select_input(display, children[i], KeyPressMask | KeyReleaseMask);
        if (children != nullptr)
            free(children);
    }

    void ask_for_keys_now_and_then()
    {
        constexpr int looks_between = 250;
        if (way != HostFocus::held || ++looks % looks_between != 1)
            return;
        grab_server(display);
        ask_for_keys();
        ungrab_server(display);
    }

    bool should_take(::Window focus)
    {
        const bool nowhere = focus == None || focus == PointerRoot;
        if (focus == home() || (!nowhere && !is_in_frame(focus)))
            return false;
        if (way == HostFocus::held)
            return (nowhere || is_hosts_own(focus)) && is_viewable(keeper);
        return !nowhere;
    }

    bool is_viewable(::Window window)
    {
        XWindowAttributes attributes {};
        return get_window_attributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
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
            if (way == HostFocus::held && event.type == key_press_event)
                std::cout << "The host took a key." << std::endl;
            if ((event.type != key_press_event && event.type != KeyRelease) || plugin == 0 || way == HostFocus::held)
                continue;
            event.xkey.window = plugin;
            event.xkey.subwindow = None;
            send_event(display, plugin, False, event.type == key_press_event ? KeyPressMask : KeyReleaseMask, &event);
        }
        flush(display);
    }
};

FocusKeeper::FocusKeeper(juce::Component& window, HostFocus way) : juce::Thread { "focus keeper" }
{
    auto x = std::make_unique<X>();
    x->way = way;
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
        _x->ask_for_keys_now_and_then();
        _x->take_focus_back();
        _x->pass_keys_on();
        _x->wait_for_events();
    }
}
#else
struct FocusKeeper::X
{
};

FocusKeeper::FocusKeeper(juce::Component&, HostFocus) : juce::Thread { "focus keeper" } {}
FocusKeeper::~FocusKeeper() = default;
void FocusKeeper::run() {}
#endif
} // namespace vusk_host
