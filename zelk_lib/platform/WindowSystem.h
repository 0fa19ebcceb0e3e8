#pragma once

namespace zelk::platform
{
/// Makes the window system ready for the framework's windows, before the framework first opens its display: to be
/// called from the plug-in's entry point, before the first instance. Installs no X error handler, which is the host's
/// to choose. Any thread; what comes after the first call is a no-op. Does nothing where there is no X display, and
/// on Windows.
void prepare_window_system();
} // namespace zelk::platform
