#pragma once

namespace zelk::test
{
/// Lets the framework open windows on an X display that has no window manager. It counts on atoms that a window
/// manager makes, and using one that is missing ends the process. Also keeps the OpenGL driver from raising false
/// alarms in the sanitizers. Call it before the framework starts.
void prepare_display();
} // namespace zelk::test
