#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace vusk_host
{
/// Plays a host that keeps the system's keyboard focus in its own window, as some do: whenever the plug-in takes the
/// focus, as it does on a click, the window takes it back at once, into a window of its own inside the frame, and
/// sends the keys that it then receives on to the plug-in's window. It does so on a thread of its own, as the keys
/// come, so that a key never waits behind the plug-in's work on the message thread and reaches the plug-in after a
/// click that came later. On a system without X this does nothing.
class FocusKeeper final : private juce::Thread
{
public:
    /// The window must be showing on the desktop.
    explicit FocusKeeper(juce::Component& window);
    ~FocusKeeper() override;

private:
    struct X;

    void run() override;

    std::unique_ptr<X> _x;
};
} // namespace vusk_host
