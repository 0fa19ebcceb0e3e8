#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vusk_host
{
/// When a thread last showed that it goes on.
class Heartbeat
{
public:
    Heartbeat() noexcept { beat(); }
    void beat() noexcept { _ms.store(juce::Time::getMillisecondCounter(), std::memory_order_relaxed); }
    [[nodiscard]] juce::uint32 silent_ms() const noexcept;

private:
    std::atomic<juce::uint32> _ms { 0 };
};

/// Ends the process with a failure when a thread has been silent for a minute, or the run goes on far longer than
/// it should: a deadlock, or a call that never returns.
class Watchdog
{
public:
    /// A thread, by the name that a failure gives it, and its heartbeat, which must outlive the watchdog.
    struct Watched
    {
        juce::String name;
        const Heartbeat* heartbeat = nullptr;
    };

    Watchdog(std::vector<Watched> watched, double run_seconds);
    ~Watchdog() { stop(); }

    void stop();

private:
    void _watch();

    const std::vector<Watched> _watched;
    const double _deadline_ms;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
    std::thread _thread;
};
} // namespace vusk_host
