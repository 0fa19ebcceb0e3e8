#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>
#include <vector>

namespace vusk_host
{
struct Settings
{
    juce::File bundle;
    juce::File preset;
    std::vector<std::pair<juce::String, float>> values; ///< parameter ids or names, with plain values
};

struct RenderJob
{
    juce::File input;
    juce::File output;
    double tail_seconds = 0.0;
};

/// Plays the input through the plug-in into the output, which appears only when all of it is written.
/// Throws a Failure.
void render(const RenderJob& job, const Settings& settings);

/// Shows the plug-in and loops the sound through it until the window is closed, or for the given seconds.
/// Throws a Failure.
void edit(const juce::File& input, const Settings& settings, double seconds);

/// The sound in at most two channels, and its rate. Throws a Failure.
[[nodiscard]] std::pair<juce::AudioBuffer<float>, double> read_sound(const juce::File& file);
} // namespace vusk_host
