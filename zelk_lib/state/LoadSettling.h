#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_events/juce_events.h>

#include <atomic>

namespace zelk
{
/// Whether the last load of a whole sound has settled. For a moment after a load the widgets, the value objects and
/// the host still echo its values: until then a change is theirs, not the user's, and a second click on the preset
/// just loaded ends a double click. The model owns one for its instance and marks its preset loads in it; the state
/// marks every state that it applies, the host's too. Loads may overlap: the last to end settles them all.
///
/// Marked on the message thread, or on the host's thread where the state applies a load there; `is_settling` on any
/// thread. `_on_settled` is emitted on the message thread.
class LoadSettling final : private juce::Timer
{
public:
    static constexpr int settle_ms = 200;

    ~LoadSettling() override { stopTimer(); }

    void begin()
    {
        _settling = true;
        stopTimer();
    }

    /// The load settles `settle_ms` from now, unless another one begins or ends meanwhile.
    void end() { startTimer(settle_ms); }

    /// From the first `begin` until the load has settled.
    [[nodiscard]] bool is_settling() const noexcept { return _settling.load(); }

    /// Settles the load. Public so that tests need not wait.
    void timerCallback() override
    {
        stopTimer();
        _settling = false;
        _on_settled.emit();
    }

    Signal<> _on_settled { "LoadSettling::_on_settled" };

private:
    std::atomic<bool> _settling { false };
};
} // namespace zelk
