#pragma once

namespace zelk::test
{
/// Lets the framework open windows on an X display that has no window manager. It counts on atoms that a window
/// manager makes, and using one that is missing ends the process. Call it before the framework starts.
void prepare_display();
} // namespace zelk::test
