#pragma once

namespace vusk_host
{
/// The framework counts on atoms that an X window manager makes, and a display without one has none of them. So
/// they are made here, on a connection that stays open: a server forgets its atoms when its last client leaves.
/// Where there is no X library, this does nothing. Call it before the first window opens.
void prepare_x_display();
} // namespace vusk_host
