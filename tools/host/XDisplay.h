#pragma once

namespace vusk_host
{
/// Makes Xlib safe for threads and installs an error handler that notes an error on the error stream and goes on, as
/// a host does, where Xlib's own would end the process. The framework does both only for an application of its own,
/// and vusk-host starts from a plain `main`. Must come before any other X call of the process, the plug-in's too;
/// what comes later is a no-op. Where there is no X library, this does nothing.
void initialise_xlib();

/// Lets the framework open windows on an X display that has no window manager. The framework counts on atoms that a
/// window manager makes, and using one that is missing ends the process, so they are made here, on a connection
/// that stays open: a server forgets its atoms when its last client leaves. Also keeps the OpenGL driver from
/// raising false alarms in the sanitizers. Where there is no X library, this does nothing. vusk-host and the tests
/// call it before the framework opens its first window; it begins with `initialise_xlib`. False where the X library
/// is there but no display is named, where the framework would take the first display of the machine: the process
/// then shows no window.
[[nodiscard]] bool prepare_x_display();

/// Watches a top-level window of the framework's for its end by another client, as a window manager's kill or
/// `xdotool windowclose` ends it; the framework itself would go on asking about the window that is gone. Takes the
/// window's native handle, after `prepare_x_display`. Where there is no X library, this does nothing.
void watch_window_end(void* window);

/// Whether the watched window has been destroyed. Message thread.
[[nodiscard]] bool has_window_ended();
} // namespace vusk_host
