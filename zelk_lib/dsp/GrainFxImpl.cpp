#include "zelk_lib/dsp/GrainFxImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelk
{
namespace
{
constexpr float shortest_buffer_seconds = 0.1f;
constexpr double gain_ramp_seconds = 0.002;
constexpr float octave_semitones = 12.0f;

/// Below this, a grain counts as one that stands still in the recording, for as long as it lasts.
constexpr double smallest_advance = 1.0e-3;

/// The distance that grains keep from the write index, at both ends of the recording.
constexpr float margin_samples = 10.0f;

int recording_frames(float seconds, double sample_rate)
{
    return juce::nextPowerOfTwo(std::max(static_cast<int>(seconds * sample_rate), 1));
}

/// 1 for a single grain, a third for twenty.
float gain_for(int grain_count)
{
    return 1.0f / (1.0f + 2.0f * static_cast<float>(grain_count - 1) / 19.0f);
}
} // namespace

GrainFxImpl::GrainFxImpl(int slot_count, float buffer_seconds, juce::int64 seed, CloudsFX::InstructionSet instructions)
    : _buffer_seconds { std::max(buffer_seconds, shortest_buffer_seconds) },
      _grains { slot_count, instructions },
      _random { seed }
{
}

void GrainFxImpl::prepare(double sample_rate)
{
    if (sample_rate <= 0.0)
        return;

    _sample_rate = sample_rate;
    _output_gain.reset(sample_rate, gain_ramp_seconds);
    _buffer.resize(recording_frames(_buffer_seconds, sample_rate));
}

void GrainFxImpl::reset() noexcept
{
    _output_gain.setCurrentAndTargetValue(0.0f);
    _grains.clear();
    _buffer.clear();
}

void GrainFxImpl::render(const float* input_left, const float* input_right, float* output_left, float* output_right,
                         int count) noexcept
{
    // A faster rate takes effect at once.
    _spawn_countdown = std::min(_spawn_countdown, _spawn_interval_samples());

    float clock_period_samples = 0.0f;
    if (settings.clock_per_minute > 0.0f)
    {
        clock_period_samples = static_cast<float>(_sample_rate / settings.clock_per_minute * 60.0);
        _clock_countdown = std::min(_clock_countdown, clock_period_samples);
    }

    _output_gain.setTargetValue(gain_for(_grains.size()));

    for (int first = 0; first < count;)
    {
        _buffer.write(input_left + first, input_right + first, 1);
        _tick_clock(clock_period_samples, 1);
        if (--_spawn_countdown <= 0)
            _spawn();

        // Up to the sample before the next grain starts, record first, then play a stretch of samples at once.
        int run = std::min({ count - first, GrainPool::longest_run, std::max(_spawn_countdown, 1) });
        if (run > 1 && !_grains.may_play_ahead(_buffer, run))
            run = 1;
        _buffer.write(input_left + first + 1, input_right + first + 1, run - 1);
        _tick_clock(clock_period_samples, run - 1);
        _spawn_countdown -= run - 1;

        // Only now, as the output may be the input's memory.
        _grains.play(_buffer, run, output_left + first, output_right + first);
        _apply_output_gain(output_left + first, output_right + first, run);
        first += run;
    }

    _grains.remove_finished();
}

double GrainFxImpl::tail_seconds(const GrainSettings& grain_settings, double sample_rate) const noexcept
{
    if (sample_rate <= 0.0)
        return 0.0;

    // A grain's delay grows by its advance each sample: 1 + its pitch ratio, or 1 - that ratio played in reverse.
    const auto [lowest, highest] = _pitch_range_semitones(grain_settings);
    const double least_ratio = std::exp2(lowest / octave_semitones);
    const double most_ratio = std::exp2(highest / octave_semitones);
    double least_advance = 1.0 + least_ratio;
    double most_advance = 1.0 + most_ratio;
    if (grain_settings.reverse_probability > 0.0f)
    {
        least_advance = std::min(least_advance, std::max(std::abs(1.0 - most_ratio), smallest_advance));
        most_advance = std::max(most_advance, std::abs(1.0 - least_ratio));
    }

    // No grain travels further than the recording reaches.
    const double recording = recording_frames(_buffer_seconds, sample_rate) / sample_rate;
    const double length = grain_settings.overlap / grain_settings.grains_per_second;
    const double longest = std::min(length, recording / least_advance);
    const double furthest = std::min(length, recording / most_advance) * most_advance;

    // The last grain to find the sound starts as far from the end of the sound as it reaches into the past.
    const double oldest =
        grain_settings.start_offset_seconds + grain_settings.position_spread_seconds + margin_samples / sample_rate;
    return std::min(recording, oldest + furthest) + longest;
}

int GrainFxImpl::_spawn_interval_samples() const noexcept
{
    constexpr double longest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(longest, _sample_rate / settings.grains_per_second));
}

void GrainFxImpl::_tick_clock(float period_samples, int samples) noexcept
{
    // In locals, which the compiler keeps in registers.
    const auto length = static_cast<float>(_buffer.length());
    const float drift = settings.clock_drift;
    float countdown = _clock_countdown;
    float offset = _position_offset_samples;

    for (int sample = 0; sample < samples; ++sample)
    {
        if (period_samples > 0.0f && --countdown < 0.0f)
        {
            // Without a drift into the past, start as far back as the offset will come forward in one period.
            countdown += period_samples;
            offset = drift > 0.0f ? 0.0f : margin_samples - drift * countdown;
        }

        offset += drift;
        while (offset < 0.0f)
            offset += length;
        while (offset >= length)
            offset -= length;
    }

    _clock_countdown = countdown;
    _position_offset_samples = offset;
}

void GrainFxImpl::_apply_output_gain(float* left, float* right, int count) noexcept
{
    if (_output_gain.isSmoothing())
    {
        for (int i = 0; i < count; ++i)
        {
            const float gain = _output_gain.getNextValue();
            left[i] *= gain;
            right[i] *= gain;
        }
        return;
    }

    const float gain = _output_gain.getTargetValue();
    for (int i = 0; i < count; ++i)
    {
        left[i] *= gain;
        right[i] *= gain;
    }
}

void GrainFxImpl::_spawn() noexcept
{
    _spawn_countdown = _spawn_interval_samples();
    if (_grains.is_full())
        return;

    Grain grain { .phase = -1.0f };
    grain.advance = 1.0f + _draw_pitch_ratio();

    const float length_seconds = _fitted_length_seconds(grain.advance);
    grain.attack_step = _phase_step(1.0f + settings.skew, length_seconds);
    grain.release_step = _phase_step(1.0f - settings.skew, length_seconds);

    const float length_samples = std::ceil(1.0f / grain.release_step) + std::ceil(1.0f / grain.attack_step);
    grain.delay = _draw_start_delay(length_samples * grain.advance);

    const float pan = _draw_pan();
    grain.left_gain = std::min(1.0f - pan, 1.0f);
    grain.right_gain = std::min(1.0f + pan, 1.0f);

    _grains.add(grain);
}

std::pair<double, double> GrainFxImpl::_pitch_range_semitones(const GrainSettings& grain_settings) noexcept
{
    double pitch = grain_settings.pitch_semitones;
    double jump = 0.0;
    if (grain_settings.octave_jump != 0.0f)
    {
        // As `_draw_jumped_pitch_semitones` does.
        jump = std::copysign(octave_semitones, grain_settings.octave_jump);
        if (std::copysign(1.0, jump) * pitch > octave_semitones)
            pitch -= jump;
    }
    const double detune = grain_settings.detune_spread_semitones;
    return { std::min(pitch, pitch + jump) - detune, std::max(pitch, pitch + jump) + detune };
}

float GrainFxImpl::_draw_pitch_ratio() noexcept
{
    float detune = _random.nextFloat() * settings.detune_spread_semitones;
    if (_random.nextFloat() <= 0.5f)
        detune = -detune;

    const float ratio = std::pow(2.0f, (_draw_jumped_pitch_semitones() + detune) / octave_semitones);
    return settings.reverse_probability > _random.nextFloat() ? -ratio : ratio;
}

float GrainFxImpl::_draw_jumped_pitch_semitones() noexcept
{
    const bool may_jump = std::exchange(_may_jump, !_may_jump);
    float pitch = settings.pitch_semitones;
    if (settings.octave_jump == 0.0f)
        return pitch;

    // A pitch that is more than an octave out already jumps from one octave nearer.
    const float direction = std::copysign(1.0f, settings.octave_jump);
    if (direction * pitch > octave_semitones)
        pitch -= direction * octave_semitones;

    if (may_jump && std::abs(settings.octave_jump) > _random.nextFloat())
        pitch += direction * octave_semitones;
    return pitch;
}

/// A start from which the grain, whose delay will grow by `travel_samples`, stays inside the recording.
float GrainFxImpl::_draw_start_delay(float travel_samples) noexcept
{
    const auto length = static_cast<float>(_buffer.length());
    const float age_seconds = _random.nextFloat() * settings.position_spread_seconds + settings.start_offset_seconds;
    const auto age_samples = static_cast<float>(std::trunc(age_seconds * _sample_rate));

    float start = std::clamp(age_samples + _position_offset_samples, 0.0f, length);
    float end = travel_samples + start;
    if (end >= length)
    {
        const float excess = end - length + 1.0f;
        start -= excess;
        end -= excess;
    }
    return end <= 0.0f ? start - (end + 1.0f) : start;
}

float GrainFxImpl::_draw_pan() noexcept
{
    const float pan = _random.nextFloat() * settings.pan_spread;
    return _random.nextFloat() > 0.5f ? -pan : pan;
}

/// The grain's length, shortened where the grain would travel further than the recording reaches.
float GrainFxImpl::_fitted_length_seconds(float advance) const noexcept
{
    const auto rate = static_cast<float>(_sample_rate);
    const auto buffer_samples = static_cast<float>(_buffer.length());

    float seconds = settings.overlap / settings.grains_per_second;
    if (std::abs((rate * seconds + margin_samples) * advance) > buffer_samples)
        seconds = (std::abs(buffer_samples / advance) - margin_samples) / rate;

    return seconds > 2.0f * margin_samples / rate ? seconds - margin_samples / rate : seconds;
}

/// The step that takes the phase through one half of the envelope in `stretch` times half the length.
float GrainFxImpl::_phase_step(float stretch, float length_seconds) const noexcept
{
    constexpr double never_zero = 1.0e-6f;
    const float samples = stretch * length_seconds * 0.5f * static_cast<float>(_sample_rate);
    return static_cast<float>(1.0 / (samples + never_zero));
}
} // namespace zelk
