#pragma once

namespace vusk_host
{
/// Lets the framework open windows on an X display that has no window manager. The framework counts on atoms that a
/// window manager makes, and using one that is missing ends the process, so they are made here, on a connection
/// that stays open: a server forgets its atoms when its last client leaves. Also keeps the OpenGL driver from
/// raising false alarms in the sanitizers. Where there is no X library, this does nothing. vusk-host and the tests
/// call it before the framework opens its first window.
void prepare_x_display();
} // namespace vusk_host
