#pragma once

#include <cstdint>

namespace zelk::platform
{
/// Whether the system's keyboard focus lies outside the given native window, but within the same top-level window:
/// where a host that keeps the focus in its own frame around the editor puts it back after each click, while it
/// still sends the keys to the editor's window. False where that cannot be told, and on Windows, where the keys
/// follow the focus to the host's window. Message thread only.
[[nodiscard]] bool focus_is_elsewhere_in_frame(void* native_window);

/// The native window that holds the system's keyboard focus when it lies outside the given native window, to be
/// handed to `give_focus_back` once the editor is done with the keys; 0 when the focus lies within the window, lies
/// nowhere, or cannot be asked about. Message thread only.
[[nodiscard]] std::uintptr_t focus_outside(void* native_window);

/// Gives the system's keyboard focus back to a window that `focus_outside` named, when the focus lies within the given
/// native window now and that window still exists: on X, only a window within the top-level window that holds the
/// native window (or, for a window of its own such as a prompt, the one that holds `beside`), which is found without a
/// question that could fail on a window gone meanwhile. True when the focus was given. Message thread only.
bool give_focus_back(std::uintptr_t window, void* native_window, void* beside = nullptr);

/// Whether the keys pressed while the pointer lies over the given native window pass it by, to the host's window
/// around it, as they do where the window asks for none: on X, where the host holds the focus in its top-level
/// window, the server gives a key to the window under the pointer that asks for keys, and the framework keeps each
/// key that reaches its window, used or not. Elsewhere the keys follow the focus, and this does nothing. Message thread
/// only.
void let_keys_pass(void* native_window, bool pass);
} // namespace zelk::platform
