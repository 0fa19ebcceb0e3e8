#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace vusk_host
{
class HostedPlugin;

/// What the command line asks of the plug-in: the bundle to load, and the preset and values to start from.
struct Settings
{
    juce::File bundle;
    juce::File preset;
    std::vector<std::pair<juce::String, float>> values; ///< parameter ids or names, with plain values
};

/// Loads the preset, if there is one, and then sets the values in their order. Throws a Failure.
void apply(const Settings& settings, HostedPlugin& plugin);
} // namespace vusk_host
