/*
 * Wakes every half second on a thread of its own, checks the heartbeats and the deadline, and
 * exits the process with code 3 when a check fails; stop wakes it early and joins it.
 */
#include "tools/host/abuse/Watchdog.h"

#include <cstdlib>
#include <iostream>

namespace vusk_host
{
namespace
{
constexpr juce::uint32 longest_silence_ms = 60'000;
constexpr double grace_after_run_ms = 180'000.0;
constexpr int watch_interval_ms = 500;
} // namespace

juce::uint32 Heartbeat::silent_ms() const noexcept
{
    return juce::Time::getMillisecondCounter() - _ms.load(std::memory_order_relaxed);
}

Watchdog::Watchdog(std::vector<Watched> watched, double run_seconds)
    : _watched { std::move(watched) },
      _deadline_ms { juce::Time::getMillisecondCounterHiRes() + 1000.0 * run_seconds + grace_after_run_ms },
      _thread { [this] { _watch(); } }
{
}

void Watchdog::stop()
{
    {
        const std::scoped_lock lock { _mutex };
        // Set under the mutex, so that the change cannot fall between the watcher's test and its
        // sleep, where the notification would be lost.
        _stopped = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void Watchdog::_watch()
{
    const auto fail = [](const juce::String& what)
    {
        std::cerr << "vusk-host: " << what << ": a deadlock, or a call that never returns" << std::endl;
        // Runs no destructors or exit handlers, which could wait for the very thread that hangs.
        std::_Exit(3);
    };

    std::unique_lock lock { _mutex };
    while (!_wake.wait_for(lock, std::chrono::milliseconds(watch_interval_ms), [this] { return _stopped; }))
    {
        for (const auto& [name, heartbeat] : _watched)
            if (heartbeat->silent_ms() > longest_silence_ms)
                fail(name + " has stood still for a minute");
        if (juce::Time::getMillisecondCounterHiRes() > _deadline_ms)
            fail("the run has not ended three minutes after its time");
    }
}
} // namespace vusk_host
