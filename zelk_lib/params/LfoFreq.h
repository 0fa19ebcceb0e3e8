#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace zelk
{
class PluginParam;

/// The rate of an oscillator: free-running in its own unit, or synced to a division of the tempo.
struct LfoFreq
{
    /// Whether the sync switch, if there is one, is on.
    [[nodiscard]] bool is_synced() const;

    /// The division while synced; otherwise the rate's value with `decimals`.
    [[nodiscard]] juce::String get_text() const;

    std::shared_ptr<PluginParam> rate;
    std::shared_ptr<PluginParam> sync; ///< may be null
    int decimals = 0;
    juce::StringArray division_names;
};
} // namespace zelk
