/*
 * Plays short overlapping grains from a circular buffer of the most recent input. For each sample
 * `render` stores the input, counts down to the next spawn and adds up the live grains, then
 * scales the sum by a smoothed gain. Finished grains stay silent until the block ends and are
 * removed there. All chance comes from one random generator, so the order and number of draws
 * decide the output for a given seed.
 */
#include "tests/reference/PlainGrains.h"

#include <cmath>

namespace zelk::test
{
PlainGrains::PlainGrains(int slot_count, float buffer_seconds, juce::int64 seed)
    : _slot_count(slot_count),
      _seconds { std::max(buffer_seconds, 0.1f) },
      _random { seed }
{
}

void PlainGrains::prepare(double sample_rate)
{
    _rate = sample_rate;
    _gain.reset(static_cast<int>(std::floor(0.002 * _rate)));

    // Takes the next power of two, so that a position wraps with a bit mask. 10 s at 48 kHz are
    // 480000 samples, which gives 524288.
    for (_length = 1; _length < static_cast<int>(_seconds * _rate);)
        _length *= 2;
    _left.resize(_length);
    _right.resize(_length);
    _write = 0;
}

void PlainGrains::reset()
{
    // The gain starts from 0, so the sound fades in over the 2 ms ramp after a reset.
    _gain.setCurrentAndTargetValue(0.0f);
    _grains.clear();
    std::ranges::fill(_left, 0.0f);
    std::ranges::fill(_right, 0.0f);
}

void PlainGrains::render(const float* input_left, const float* input_right, float* output_left, float* output_right,
                         int count)
{
    // Shortens a wait left over from a slower setting, so that a raised grain rate takes effect in
    // this block.
    _spawn_countdown = std::min(_spawn_countdown, static_cast<int>(_rate / settings.grains_per_second));

    const auto period = static_cast<float>(_rate / settings.clock_per_minute * 60.0);
    if (settings.clock_per_minute > 0.0f && _clock_countdown > period)
        _clock_countdown = period;

    // One grain plays at full level and 20 play at a third. The target is set once per block from
    // the grains alive at its start.
    _gain.setTargetValue(1.0f / (1.0f + 2.0f * (static_cast<float>(_grains.size()) - 1.0f) / 19.0f));

    bool finished = false;
    for (int i = 0; i < count; ++i)
    {
        _left[_write] = input_left[i];
        _right[_write] = input_right[i];
        _write = (_write + 1) & (_length - 1);

        --_spawn_countdown;
        move_position_offset(period);
        // Runs before the grains are added up, so a new grain sounds from this very sample.
        if (_spawn_countdown <= 0)
            spawn();

        float left = 0.0f;
        float right = 0.0f;
        for (auto& grain : _grains)
        {
            // Just noted here, because removing a grain would disturb the loop that runs over the
            // list.
            if (grain.phase >= 1.0f)
                finished = true;
            else
                play(grain, left, right);
        }

        const float gain = _gain.getNextValue();
        output_left[i] = left * gain;
        output_right[i] = right * gain;
    }

    for (std::size_t slot = 0; finished && slot < _grains.size(); ++slot)
    {
        if (_grains[slot].phase >= 1.0f)
        {
            // The last grain fills the gap, which avoids moving the rest but doesn't keep their
            // order.
            _grains[slot] = _grains.back();
            _grains.pop_back();
        }
    }
}

void PlainGrains::move_position_offset(float period)
{
    if (settings.clock_per_minute > 0.0f)
    {
        _clock_countdown -= 1.0f;
        if (_clock_countdown < 0.0f)
        {
            _clock_countdown += period;
            // With a drift of -0.5 and a period of 6000 samples the offset starts near 3010 and
            // sinks to about 10 by the next tick. With no drift it is set to 10 and stays there.
            _position_offset = settings.clock_drift > 0.0f ? 0.0f : 10.0f - settings.clock_drift * _clock_countdown;
        }
    }

    const auto length = static_cast<float>(_length);
    for (_position_offset += settings.clock_drift; _position_offset < 0.0f || _position_offset >= length;)
        _position_offset += _position_offset < 0.0f ? length : -length;
}

void PlainGrains::play(Record& grain, float& left, float& right) const
{
    // The phase runs from -1 to 0 during the attack and from 0 to 1 during the release.
    grain.phase += grain.phase < 0.0f ? grain.attack_step : grain.release_step;
    const float x = grain.phase * grain.phase;
    // Has its peak of 1 at phase 0 and falls to 0 at -1 and 1; at 0.5 it is about 0.51.
    const float envelope = ((x - 2.0f) * x + 1.0f) / (0.41894633f * x + 1.0f);

    // The write position gains 1 per sample and the delay gains `advance`, so the read position
    // moves by 1 - `advance`.
    grain.delay += grain.advance;
    float position = static_cast<float>(_write) - grain.delay;
    while (position < 0.0f)
        position += static_cast<float>(_length);

    const int j = static_cast<int>(position);
    const float fraction = position - static_cast<float>(j);
    const int a = j & (_length - 1);
    // Wraps on its own, so that the last sample of the buffer blends into the first.
    const int b = (j + 1) & (_length - 1);
    left += (_left[a] + (_left[b] - _left[a]) * fraction) * envelope * grain.left_gain;
    right += (_right[a] + (_right[b] - _right[a]) * fraction) * envelope * grain.right_gain;
}

// Draws the detune, then perhaps an octave jump, then the direction. Swapping two draws would
// change every later grain.
float PlainGrains::draw_ratio()
{
    const float magnitude = _random.nextFloat() * settings.detune_spread_semitones;
    const float detune = _random.nextFloat() <= 0.5f ? -magnitude : magnitude;

    const bool toggle = _toggle;
    _toggle = !_toggle;

    float pitch = settings.pitch_semitones;
    if (settings.octave_jump > 0.0f)
    {
        if (pitch > 12.0f)
            pitch -= 12.0f;
        // The toggle is tested first, so every other grain neither jumps nor uses up a random
        // number. A jump of 0.5 thus lifts about a quarter of all grains.
        if (!toggle && settings.octave_jump > _random.nextFloat())
            pitch += 12.0f;
    }
    if (settings.octave_jump < 0.0f)
    {
        if (pitch < -12.0f)
            pitch += 12.0f;
        if (!toggle && -_random.nextFloat() > settings.octave_jump)
            pitch -= 12.0f;
    }

    const float ratio = std::pow(2.0f, (pitch + detune) / 12.0f);
    return settings.reverse_probability > _random.nextFloat() ? -ratio : ratio;
}

void PlainGrains::spawn()
{
    // Restarted even if all slots are taken: that grain is dropped, not postponed, and draws no
    // random numbers.
    _spawn_countdown = static_cast<int>(_rate / settings.grains_per_second);
    if (_grains.size() == _slot_count)
        return;

    const auto rate = static_cast<float>(_rate);
    const auto buffer = static_cast<float>(_length);
    const float advance = 1.0f + draw_ratio();

    float length = settings.overlap / settings.grains_per_second;
    // The way a grain travels must fit in the buffer. At 48 kHz with 524288 samples and an advance
    // of 3, a length of 9 s is cut to about 3.64 s. An advance of 0 never gets here, so the
    // division is sound.
    if (std::abs((rate * length + 10.0f) * advance) > buffer)
        length = (std::abs(buffer / advance) - 10.0f) / rate;
    if (length > 20.0f / rate)
        length -= 10.0f / rate;

    // Skew shares the length between attack and release: 0 gives half each, 0.5 gives three
    // quarters to the attack. The tiny addend keeps the divisor above zero when one part vanishes.
    const auto attack = static_cast<float>(1.0 / ((1.0f + settings.skew) * length * 0.5f * rate + double { 1.0e-6f }));
    const auto release = static_cast<float>(1.0 / ((1.0f - settings.skew) * length * 0.5f * rate + double { 1.0e-6f }));
    const float samples = std::ceil(1.0f / release) + std::ceil(1.0f / attack);

    const float seconds = _random.nextFloat() * settings.position_spread_seconds + settings.start_offset_seconds;
    float start = std::clamp(static_cast<float>(static_cast<int>(seconds * _rate)) + _position_offset, 0.0f, buffer);
    float end = samples * advance + start;
    if (end >= buffer)
    {
        // Moves the grain back so that its end lands on the last sample: an end of 524300 in a
        // buffer of 524288 moves both by 13, to 524287.
        start -= end - buffer + 1.0f;
        end -= end - buffer + 1.0f;
    }
    if (end <= 0.0f)
        start -= end + 1.0f;

    float pan = _random.nextFloat() * settings.pan_spread;
    if (_random.nextFloat() > 0.5f)
        pan = -pan;

    // Panning lowers the far side and never raises the near one: pan 0.25 gives 0.75 on the left
    // and 1 on the right.
    _grains.push_back(
        { attack, release, -1.0f, std::min(1.0f - pan, 1.0f), std::min(1.0f + pan, 1.0f), advance, start });
}
} // namespace zelk::test
