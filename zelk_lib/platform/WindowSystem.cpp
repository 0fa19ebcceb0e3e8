#include "zelk_lib/platform/WindowSystem.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
// The framework's own view of its display, which it otherwise keeps to itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "zelk_lib/platform/Xlib.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#endif

namespace zelk::platform
{
#if JUCE_LINUX
namespace
{
// Inside a plug-in, the framework looks these up when it opens its display, which it does with the first instance
// and again after the last one has gone, and only where they exist. A window manager makes them; an X server without
// one (a virtual display, a kiosk, a render node) has none, and the framework then makes its windows with atom 0:
// the server answers BadAtom, and a host without an X error handler of its own ends there.
//
// The framework is linked into this library alone, with its names hidden, so no other plug-in starts its windowing
// for ours, and this runs in the entry point, before the first instance: our framework's first look finds the atoms.
// A framework of another plug-in that opened its display first, while the atoms were missing, is beyond mending from
// here: it keeps atom 0 for as long as that display stays open, and its windows fail as ours would have. What this
// still does for it is make the atoms exist for every later look, its own next opening included, as the server keeps
// atoms for all its clients.
constexpr std::array window_manager_atoms = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "WM_TAKE_FOCUS",
    "WM_STATE",
    "WM_CHANGE_STATE",
    "_NET_WM_PING",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_NORMAL",
};

/// A connection of the plug-in's own that made the atoms and stays open while the library is loaded: a server forgets
/// its atoms when its last client leaves, as it may between the framework's closing its display and opening it again.
class AtomKeeper
{
public:
    AtomKeeper()
    {
        if (_xlib.open_display == nullptr || _xlib.intern_atoms == nullptr)
            return;

        // The display that the framework opens.
        const auto name = juce::SystemStats::getEnvironmentVariable("DISPLAY", {});
        _display = _xlib.open_display(name.isEmpty() ? ":0.0" : name.toRawUTF8());
        if (_display == nullptr)
            return;

        std::array<Atom, window_manager_atoms.size()> atoms {};
        _xlib.intern_atoms(_display, const_cast<char**>(window_manager_atoms.data()),
                           static_cast<int>(window_manager_atoms.size()), False, atoms.data());
    }

    ~AtomKeeper()
    {
        if (_display == nullptr)
            return;
        // Closing a connection whose server has gone would end the process in Xlib's handler of lost connections;
        // such a connection has hung up or has its end of file to read, as a live and idle one has neither.
        pollfd connection { ConnectionNumber(_display), POLLIN, 0 };
        if (poll(&connection, 1, 0) == 0 && _xlib.close_display != nullptr)
            _xlib.close_display(_display);
        else
            close(connection.fd);
    }

    AtomKeeper(const AtomKeeper&) = delete;
    AtomKeeper& operator=(const AtomKeeper&) = delete;

private:
    const Xlib _xlib;
    Display* _display = nullptr;
};
} // namespace

void prepare_window_system()
{
    static const AtomKeeper keeper;
}

void deliver_waiting_window_events()
{
    auto* const windows = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* const display = windows != nullptr ? windows->getDisplay() : nullptr;
    if (display == nullptr)
        return;
    const auto& x = *juce::X11Symbols::getInstance();
    int waiting = 0;
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        waiting = x.xEventsQueued(display, QueuedAlready);
    }
    // The framework's handler of its connection takes every event that waits, read or not, and returns when none is
    // left.
    if (waiting > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(x.xConnectionNumber(display));
}

struct WindowEndWatch::Connection
{
    const Xlib xlib {};
    Display* display = nullptr;
    Window window = 0;
};

WindowEndWatch::WindowEndWatch(void* native_window) : _connection(std::make_unique<Connection>())
{
    auto& c = *_connection;
    const auto name = juce::SystemStats::getEnvironmentVariable("DISPLAY", {});
    if (native_window == nullptr || name.isEmpty() || c.xlib.open_display == nullptr || c.xlib.select_input == nullptr
        || c.xlib.flush == nullptr || c.xlib.pending == nullptr || c.xlib.next_event == nullptr)
        return;
    c.display = c.xlib.open_display(name.toRawUTF8());
    if (c.display == nullptr)
        return;
    c.window = reinterpret_cast<Window>(native_window);
    // This connection asks for nothing else, so that each of its events is about the watched window.
    c.xlib.select_input(c.display, c.window, StructureNotifyMask);
    c.xlib.flush(c.display);
}

WindowEndWatch::~WindowEndWatch()
{
    auto& c = *_connection;
    if (c.display == nullptr)
        return;
    // As the atom keeper closes its own: a connection whose server has gone is only let go.
    pollfd connection { ConnectionNumber(c.display), POLLIN, 0 };
    if (poll(&connection, 1, 0) >= 0 && (connection.revents & (POLLHUP | POLLERR)) == 0 && c.xlib.close_display)
        c.xlib.close_display(c.display);
    else
        close(connection.fd);
}

bool WindowEndWatch::has_ended()
{
    auto& c = *_connection;
    if (_ended || c.display == nullptr)
        return _ended;
    // A connection that the server has hung up is not read, which would end the process in Xlib's handler of lost
    // connections; the framework's own meets that on its next read.
    pollfd connection { ConnectionNumber(c.display), POLLIN, 0 };
    if (poll(&connection, 1, 0) < 0 || (connection.revents & (POLLHUP | POLLERR)) != 0)
        return _ended;
    while (c.xlib.pending(c.display) > 0)
    {
        XEvent event {};
        c.xlib.next_event(c.display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == c.window)
            _ended = true;
    }
    return _ended;
}
#else
void prepare_window_system() {}
void deliver_waiting_window_events() {}

struct WindowEndWatch::Connection
{
};

WindowEndWatch::WindowEndWatch(void*) {}
WindowEndWatch::~WindowEndWatch() = default;

bool WindowEndWatch::has_ended()
{
    return false;
}
#endif
} // namespace zelk::platform
