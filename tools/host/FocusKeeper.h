#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

namespace vusk_host
{
/// How a host that keeps the keyboard focus in its own window treats the plug-in's taking it.
enum class HostFocus
{
    taken_back, ///< takes the focus back after each click, and passes the keys on to the plug-in
    held,       ///< holds it until the plug-in takes it, uses the keys that reach its own window, and says so
};

/// Plays a host that keeps the system's keyboard focus in its own window, as some do: whenever the plug-in takes the
/// focus, as it does on a click, the window takes it back at once, into a window of its own inside the frame, and
/// sends the keys that it then receives on to the plug-in's window. It does so on a thread of its own, as the keys
/// come, so that a key never waits behind the plug-in's work on the message thread and reaches the plug-in after a
/// click that came later. Held, the focus lies in the frame itself, as in a host that holds it in its top-level
/// window: it starts there, and comes back there only when the plug-in gives it back or the window manager gives it
/// to the host; each key that reaches the frame, or the host's windows around the plug-in's, is a line on the standard
/// output, "The host took a key.": the host's own key, such as its space bar. On a system without X this does nothing.
class FocusKeeper final : private juce::Thread
{
public:
    /// The window must be showing on the desktop.
    FocusKeeper(juce::Component& window, HostFocus way);
    ~FocusKeeper() override;

private:
    struct X;

    void run() override;

    std::unique_ptr<X> _x;
};
} // namespace vusk_host
