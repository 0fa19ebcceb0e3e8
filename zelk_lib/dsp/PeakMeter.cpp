/*
 * Follows a signal's peaks with a level that jumps up at once and decays sample by sample, and
 * holds a clip flag for a while after a sample above 1. Each block works on a local `Run`, started
 * from the stored level, and `_finish` then publishes level, maximum and clip state once through
 * relaxed atomics. A reader may therefore see values from two different blocks.
 */
#include "zelk_lib/dsp/PeakMeter.h"

#include "zelk_lib/dsp/SampleLimit.h"

#include <algorithm>
#include <cmath>

namespace zelk
{
namespace
{
constexpr double default_sample_rate = 44100.0;

constexpr float slowest_decay = 0.99992f;
constexpr float fastest_decay = 0.992f;
constexpr float instant_decay = 0.9f;

/// A level that has decayed this far drops to 0.
constexpr float lowest_decaying_level = 0.001f;
constexpr float lowest_shown_level = 1.0e-6f;

/// The scale is lifted by the crest factor of a sine.
constexpr float scale_offset_db = 3.0103f;

float decay_for(float speed)
{
    return speed == PeakMeter::instant_speed ? instant_decay : (1.0f - speed) * slowest_decay + speed * fastest_decay;
}

float clip_hold_seconds_for(float speed)
{
    // From 0.5 s at speed 0 down to 0.1 s at speed 1; the `min` keeps higher speeds at 0.1 s.
    return (1.0f - std::min(speed, 1.0f)) * 0.4f + 0.1f;
}
} // namespace

PeakMeter::PeakMeter(float speed) noexcept
    : _decay_per_sample(decay_for(speed)),
      _clip_hold_seconds(clip_hold_seconds_for(speed))
{
    prepare(default_sample_rate);
}

void PeakMeter::prepare(double sample_rate) noexcept
{
    _clip_hold_samples = static_cast<int>(_clip_hold_seconds * sample_rate);
}

void PeakMeter::process_block(const float* samples, int count) noexcept
{
    Run run = _start();
    for (int i = 0; i < count; ++i)
        _step(run, samples[i]);
    _finish(run, count);
}

void PeakMeter::process_stereo(PeakMeter& left, PeakMeter& right, const float* left_samples, const float* right_samples,
                               int count) noexcept
{
    Run left_run = left._start();
    Run right_run = right._start();
    for (int i = 0; i < count; ++i)
    {
        left._step(left_run, left_samples[i]);
        right._step(right_run, right_samples[i]);
    }
    left._finish(left_run, count);
    right._finish(right_run, count);
}

PeakMeter::Run PeakMeter::_start() const noexcept
{
    return { .level = get_level(), .peak = 0.0f };
}

void PeakMeter::_step(Run& run, float sample) const noexcept
{
    // Limited, because an infinite level would never decay.
    const float magnitude = std::min(std::abs(sample), max_sample_magnitude);
    // A NaN sample fails this comparison and the next, so it leaves the peak alone and the level
    // decays as in silence.
    run.peak = std::max(run.peak, magnitude);

    if (magnitude > run.level)
        run.level = magnitude;
    else
        run.level = run.level > lowest_decaying_level ? run.level * _decay_per_sample : 0.0f;
}

void PeakMeter::_finish(const Run& run, int count) noexcept
{
    if (run.peak > 1.0f)
        _clip_countdown = _clip_hold_samples;
    // The block that clips counts towards its own hold: with 22050 samples and blocks of 512, the
    // flag stays on for 43 blocks. Below 0 the countdown rests.
    if (_clip_countdown >= 0)
        _clip_countdown -= count;

    _level.store(run.level, std::memory_order_relaxed);
    _maximum.store(std::max(get_maximum(), run.peak), std::memory_order_relaxed);
    _clipping.store(_clip_countdown >= 0, std::memory_order_relaxed);
}

float PeakMeter::get_level01() const noexcept
{
    const float level = get_level();
    // The floor keeps 0 out of the logarithm and lands at the bottom of the scale.
    const float db = level > lowest_shown_level ? 20.0f * std::log10(level) + scale_offset_db : -range_db;
    return std::clamp((range_db + db) / (range_db + headroom_db), 0.0f, 1.0f);
}
} // namespace zelk
