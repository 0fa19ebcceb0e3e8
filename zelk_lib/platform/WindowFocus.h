#pragma once

namespace zelk::platform
{
/// Whether the system's keyboard focus lies outside the given native window, but within the same top-level window:
/// where a host that keeps the focus in its own frame around the editor puts it back after each click, while it
/// still sends the keys to the editor's window. False where that cannot be told, and on Windows, where the keys
/// follow the focus to the host's window. Message thread only.
[[nodiscard]] bool focus_is_elsewhere_in_frame(void* native_window);
} // namespace zelk::platform
