#pragma once

#include "tools/host/Settings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>

namespace vusk_host
{
struct RenderJob
{
    juce::File input;
    juce::File output;
    double tail_seconds = 0.0;
};

/// Plays the input through the plug-in into the output, which appears only when all of it is written, and says so
/// with its length. Throws a Failure, also when an Interruption that lives meanwhile has heard a signal.
void render(const RenderJob& job, const Settings& settings);

/// The sound in at most two channels, and its rate. Throws a Failure.
[[nodiscard]] std::pair<juce::AudioBuffer<float>, double> read_sound(const juce::File& file);
} // namespace vusk_host
