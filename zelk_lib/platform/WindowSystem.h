#pragma once

#include <memory>

namespace zelk::platform
{
/// Makes the window system ready for the framework's windows, before the framework first opens its display: to be
/// called from the plug-in's entry point, before the first instance. Installs no X error handler, which is the host's
/// to choose. Any thread; what comes after the first call is a no-op. Does nothing where there is no X display, and
/// on Windows.
void prepare_window_system();

/// Hands the framework the window events that its X library has already read off the connection. The framework takes
/// its events when the host's run loop (or its own) finds the connection readable; but a round trip on the same
/// connection, of the framework's own in a timer or a paint or of the OpenGL driver on its thread, reads every event
/// that has come by then into the library's queue, and leaves the connection with nothing to read: a click that came
/// at that moment waits until the server next sends something unasked, which on an idle editor may be never. To be
/// called on the message thread, at the editor's pace; cheap where nothing waits. Does nothing before the framework
/// has opened its display, where there is none, and on Windows.
void deliver_waiting_window_events();

/// Watches a window of the framework's for its end at another client's hands, as when a host destroys its own window,
/// and the editor's inside it, before it removes the view. From then on every X request about the window fails, and
/// a host without an X error handler ends on the first: the editor must send none. The watch listens on a connection
/// of its own, which the server tells of the end as it tells the framework's, which passes over it. Message thread.
/// Where there is no X display, and on Windows, the window never ends.
class WindowEndWatch
{
public:
    /// Takes the window's native handle, while the window is there.
    explicit WindowEndWatch(void* native_window);
    ~WindowEndWatch();

    WindowEndWatch(const WindowEndWatch&) = delete;
    WindowEndWatch& operator=(const WindowEndWatch&) = delete;

    /// Whether the server has told of the window's end. Reads only what has come; never waits.
    [[nodiscard]] bool has_ended();

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
    bool _ended = false;
};
} // namespace zelk::platform
