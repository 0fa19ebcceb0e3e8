#pragma once

#include "tools/host/abuse/Counts.h"
#include "tools/host/abuse/Slot.h"
#include "tools/host/abuse/Watchdog.h"

#include <atomic>
#include <thread>

namespace vusk_host
{
/// A thread of the host's own, which starts at once: it stores the state of one instance and restores it into
/// another, as a host copies a plug-in, now and then damaged on the way, as a project file that was cut short.
class StateThread
{
public:
    StateThread(Slots& slots, Counts& counts, juce::int64 seed);
    ~StateThread() { stop(); }

    /// Waits for the thread to end. Message thread.
    void stop();

    [[nodiscard]] const Heartbeat& heartbeat() const noexcept { return _heartbeat; }

private:
    void _run();

    Slots& _slots;
    Counts& _counts;
    const juce::int64 _seed;
    Heartbeat _heartbeat;
    std::atomic<bool> _stopping { false };
    std::thread _thread;
};
} // namespace vusk_host
