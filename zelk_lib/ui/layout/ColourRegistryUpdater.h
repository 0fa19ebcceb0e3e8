#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace zelk
{
/// Tells an editor that its colours have changed. Given a `file` and started, it also replaces the registry's colours
/// by that file's whenever it is written. Message thread only.
class ColourRegistryUpdater : public juce::Timer
{
public:
    /// Reads `file`, if there is one; then, if `on_reloaded` is set, calls it and emits `_on_reload`.
    void reload();

    void timerCallback() override;

    juce::File file;
    std::function<void()> on_reloaded;
    Signal<> _on_reload;

private:
    juce::Time _last_write_time;
};
} // namespace zelk
