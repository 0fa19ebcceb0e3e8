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
    float level = get_level();
    float peak = 0.0f;

    for (int i = 0; i < count; ++i)
    {
        // Limited, because an infinite level would never decay.
        const float magnitude = std::min(std::abs(samples[i]), max_sample_magnitude);
        peak = std::max(peak, magnitude);

        if (magnitude > level)
            level = magnitude;
        else
            level = level > lowest_decaying_level ? level * _decay_per_sample : 0.0f;
    }

    if (peak > 1.0f)
        _clip_countdown = _clip_hold_samples;
    if (_clip_countdown >= 0)
        _clip_countdown -= count;

    _level.store(level, std::memory_order_relaxed);
    _maximum.store(std::max(get_maximum(), peak), std::memory_order_relaxed);
    _clipping.store(_clip_countdown >= 0, std::memory_order_relaxed);
}

float PeakMeter::get_level01() const noexcept
{
    const float level = get_level();
    const float db = level > lowest_shown_level ? 20.0f * std::log10(level) + scale_offset_db : -range_db;
    return std::clamp((range_db + db) / (range_db + headroom_db), 0.0f, 1.0f);
}
} // namespace zelk
