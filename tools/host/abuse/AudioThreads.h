#pragma once

#include "tools/host/abuse/Counts.h"
#include "tools/host/abuse/Slot.h"
#include "tools/host/abuse/Watchdog.h"

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace vusk_host
{
/// The host's audio threads, which start at once. Each plays its share of the slots in turn, a block of 0 samples to
/// the instance's largest each, with automation and a moving transport, and counts the blocks that come back with a
/// sample that is not finite.
class AudioThreads
{
public:
    static constexpr int count = 4;

    AudioThreads(Slots& slots, Counts& counts, juce::int64 seed);
    ~AudioThreads() { stop(); }

    /// Waits for every thread to end. Message thread.
    void stop();

    [[nodiscard]] const Heartbeat& heartbeat(int thread_index) const noexcept { return _heartbeats[thread_index]; }

private:
    void _run(int thread_index);

    Slots& _slots;
    Counts& _counts;
    const juce::int64 _seed;
    std::array<Heartbeat, count> _heartbeats;
    std::atomic<bool> _stopping { false };
    std::vector<std::thread> _threads;
};
} // namespace vusk_host
