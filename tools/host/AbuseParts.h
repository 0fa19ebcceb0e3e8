#pragma once

#include "tools/host/HostedPlugin.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <thread>

namespace vusk_host
{
constexpr int abuse_audio_thread_count = 4;
constexpr int abuse_max_block_samples = 8192;

/// The rate and the largest block that an instance is prepared for.
struct Setup
{
    double sample_rate = 48000.0;
    int max_block_samples = 512;
};

/// True once in `chance` times.
[[nodiscard]] bool now_and_then(juce::Random& random, int chance);

/// A rate from 8 to 384 kHz, the common ones more often, and a largest block from 1 to 8192 samples.
[[nodiscard]] Setup pick_setup(juce::Random& random);

/// A normalised value: either end, or anything between.
[[nodiscard]] float pick_value(juce::Random& random);

/// What a run did, counted from every thread.
struct Counts
{
    std::atomic<juce::int64> instances_created { 0 };
    std::atomic<juce::int64> instances_destroyed { 0 };
    std::atomic<juce::int64> blocks { 0 };
    std::atomic<juce::int64> samples { 0 };
    std::atomic<juce::int64> non_finite_blocks { 0 };
    std::atomic<juce::int64> automated_values { 0 };
    std::atomic<juce::int64> automation_gestures { 0 };
    std::atomic<juce::int64> state_round_trips { 0 };
    std::atomic<juce::int64> damaged_states { 0 };
    std::atomic<juce::int64> editor_opens { 0 };
    std::atomic<juce::int64> rate_changes { 0 };
    std::atomic<juce::int64> resets { 0 };
    std::atomic<juce::int64> reloads { 0 };

    void write(std::ostream& out) const;
};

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

struct Heartbeats
{
    Heartbeat message;
    Heartbeat state;
    std::array<Heartbeat, abuse_audio_thread_count> audio;
};

/// Ends the process with a failure when a thread has been silent for a minute, or the run goes on far longer than
/// it should: a deadlock, or a call that never returns.
class Watchdog
{
public:
    Watchdog(const Heartbeats& heartbeats, double run_seconds);
    ~Watchdog() { stop(); }

    void stop();

private:
    void _watch();

    const Heartbeats& _heartbeats;
    const double _deadline_ms;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
    std::thread _thread;
};

/// The host's transport, as one instance sees it: it plays, stops, jumps, loops, changes its tempo and metre, and at
/// times tells nothing at all. Audio thread.
class Transport final : public juce::AudioPlayHead
{
public:
    /// Moves on by the block that comes next, with a change now and then.
    void advance(juce::Random& random, int samples, double sample_rate);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    bool _present = true;
    bool _playing = true;
    bool _looping = false;
    juce::int64 _time_samples = 0;
    double _sample_rate = 48000.0;
    double _bpm = 120.0;
    TimeSignature _metre;
};

/// What an audio thread keeps between blocks.
struct AudioThreadWork
{
    explicit AudioThreadWork(juce::int64 seed) : random { seed } {}

    juce::Random random;
    juce::AudioBuffer<float> buffer { 2, abuse_max_block_samples };
    juce::MidiBuffer midi;
};

/// A place for one instance. The message thread alone puts an instance in or takes it out, holding both locks: the
/// one that an audio thread holds for a block, and the one that the state thread holds for a store or a restore.
/// The message thread never waits for either: where a lock is taken, it tries again on a later tick, and when it
/// must have the slot, it claims it first, so that the others leave it alone.
class Slot
{
public:
    Slot() = default;
    ~Slot() { window.reset(); } // the editor goes before its instance

    /// Message thread.
    [[nodiscard]] bool empty() const noexcept { return _plugin == nullptr; }
    void take(std::unique_ptr<HostedPlugin> plugin, const Setup& setup);
    [[nodiscard]] std::unique_ptr<HostedPlugin> try_give_up();

    /// Keeps the audio thread and the state thread away until the instance is given up. Message thread.
    void claim() noexcept { _claimed = true; }

    /// Calls `use` with the instance, when there is one and no audio thread plays it. Message thread.
    template <typename Use>
    bool try_while_idle(Use&& use, std::optional<Setup> setup = {})
    {
        const std::unique_lock lock { _processing, std::try_to_lock };
        if (!lock.owns_lock() || _plugin == nullptr)
            return false;
        use(*_plugin);
        if (setup.has_value())
            _max_block_samples = setup->max_block_samples;
        return true;
    }

    /// Calls `use` with the instance, when there is one, while the other threads go on. Message thread.
    template <typename Use>
    void while_held(Use&& use)
    {
        if (_plugin != nullptr)
            use(*_plugin);
    }

    /// Plays one block, when there is an instance and the message thread is not busy with it. Audio thread.
    bool try_process(AudioThreadWork& work, Counts& counts);

    /// State thread. Empty where there is no instance.
    [[nodiscard]] juce::MemoryBlock store_state();
    bool restore_state(const juce::MemoryBlock& state);

    int index = 0;
    Transport transport;

    /// Message thread.
    std::unique_ptr<juce::DocumentWindow> window;
    double window_closes_at_ms = 0.0;

private:
    std::mutex _processing;
    std::mutex _storing;
    std::unique_ptr<HostedPlugin> _plugin;
    int _max_block_samples = 0;
    std::atomic<bool> _claimed { false };
};
} // namespace vusk_host
