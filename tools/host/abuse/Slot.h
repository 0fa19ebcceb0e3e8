#pragma once

#include "tools/host/HostedPlugin.h"
#include "tools/host/abuse/RandomPicks.h"
#include "tools/host/abuse/Transport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace vusk_host
{
/// A place for one instance. The message thread alone puts an instance in or takes it out, holding both locks: the
/// one that an audio thread holds for a block, and the one that the state thread holds for a store or a restore.
/// The message thread never waits for either: where a lock is taken, it tries again on a later tick, and when it
/// must have the slot, it claims it first, so that the others leave it alone.
class Slot
{
public:
    ~Slot() { window.reset(); } // the editor goes before its instance

    /// Message thread.
    [[nodiscard]] bool empty() const noexcept { return _plugin == nullptr; }
    void take(std::unique_ptr<HostedPlugin> plugin, const Setup& setup);
    [[nodiscard]] std::unique_ptr<HostedPlugin> try_give_up();

    /// Keeps the audio thread and the state thread away until the instance is given up. Message thread.
    void claim() noexcept { _claimed = true; }

    /// Calls `use` with the instance, when there is one and no audio thread plays it, and then takes the setup that
    /// `use` prepared it for, if any. Message thread.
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

    /// Calls `play` with the instance and the largest block that it is prepared for, when there is an instance and
    /// the message thread is not busy with it. Audio thread.
    template <typename Play>
    bool try_play(Play&& play)
    {
        if (_claimed)
            return false;
        const std::unique_lock lock { _processing, std::try_to_lock };
        if (!lock.owns_lock() || _plugin == nullptr)
            return false;
        play(*_plugin, _max_block_samples);
        return true;
    }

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

constexpr int abuse_instance_count = 16;
using Slots = std::array<Slot, abuse_instance_count>;
} // namespace vusk_host
