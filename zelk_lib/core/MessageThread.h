#pragma once

#include <juce_events/juce_events.h>

namespace zelk
{
/// True on the message thread, and on a thread that holds the message manager's lock: on Linux the host creates and
/// destroys the plug-in on a thread of its own, which stands in for the message thread while it holds that lock.
[[nodiscard]] inline bool on_message_thread() noexcept
{
    return juce::MessageManager::existsAndIsLockedByCurrentThread();
}
} // namespace zelk
