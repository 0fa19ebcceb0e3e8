#pragma once

#include "tools/host/Abuse.h"
#include "tools/host/abuse/AudioThreads.h"
#include "tools/host/abuse/Counts.h"
#include "tools/host/abuse/EditorWindows.h"
#include "tools/host/abuse/InstanceActions.h"
#include "tools/host/abuse/LibraryReloads.h"
#include "tools/host/abuse/Slot.h"
#include "tools/host/abuse/StateThread.h"
#include "tools/host/abuse/Watchdog.h"

#include <optional>

namespace vusk_host
{
/// The message thread's part of a run, and the run itself: it starts the audio threads, the state thread and the
/// watchdog, then on each tick of its timer fills the slots, opens and closes editors, acts on a random instance,
/// unloads the library now and then, and at the end stops the threads, lets every instance go and ends the
/// message loop. Message thread.
class Conductor final : private juce::Timer
{
public:
    Conductor(const AbuseJob& job, const juce::PluginDescription& description);
    ~Conductor() override;

    [[nodiscard]] const Counts& counts() const noexcept { return _counts; }

    /// Why the run ended early, if it did.
    [[nodiscard]] const std::optional<Failure>& failure() const noexcept { return _failure; }

private:
    void timerCallback() override;
    void _tick();
    void _act_on_an_instance();
    void _stop_threads();
    void _finish();

    const AbuseJob _job;
    const double _started_ms;
    const double _last_reload_ms;
    juce::Random _random;
    Counts _counts;
    Heartbeat _heartbeat;
    Slots _slots;
    EditorWindows _editors;
    InstanceActions _instances;
    LibraryReloads _reloads;
    std::optional<Failure> _failure;

    // The threads come last: they start once all that they use is there, and end before it goes.
    AudioThreads _audio_threads;
    StateThread _state_thread;
    Watchdog _watchdog;
};
} // namespace vusk_host
