#pragma once

#include <juce_core/juce_core.h>

namespace vusk_host
{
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
} // namespace vusk_host
