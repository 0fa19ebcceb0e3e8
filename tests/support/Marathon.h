#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <functional>

namespace zelk::test
{
/// A long stretch of hostile sound through a processor, played as a host renders offline, in blocks of one length.
/// Every parameter but the bypass stands at one end of its range or the other, and the run goes through all these
/// corners in turn, a number of times over: in each corner the input is full-scale noise, then silence, then a
/// full-scale square wave, then single full-scale clicks.
struct MarathonPlan
{
    double seconds = 60.0;
    /// How often the run goes through all the corners.
    int cycles = 2;
    double sample_rate = 48000.0;
    int block_frames = 512;
};

/// 24 dB above full scale: louder than an effect has reason to play full-scale input, and far below the 60 dB above
/// it at which a processor's last guard may step in and hide a fault.
inline constexpr float marathon_max_peak = 16.0f;

struct MarathonReport
{
    int corners = 0;
    /// The largest magnitude of the output, whatever the processor may have guarded.
    float peak = 0.0f;
    std::int64_t non_finite_samples = 0;
    /// Those that `processBlock` made, which holds the memory flat unless the processor takes it otherwise.
    std::size_t heap_calls = 0;
    /// The median time of a block in the first and in the last cycle, in microseconds.
    double head_block_us = 0.0;
    double tail_block_us = 0.0;
};

/// Prepares the processor, plays the plan through it and releases it again. `on_cycle_end` hears the number of each
/// cycle that has ended, from 1.
[[nodiscard]] MarathonReport run_marathon(juce::AudioProcessor& processor, const MarathonPlan& plan,
                                          const std::function<void(int cycle)>& on_cycle_end = {});
} // namespace zelk::test
