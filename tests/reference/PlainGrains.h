#pragma once

#include "zelk_lib/dsp/GrainSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace zelk::test
{
/// The grain engine in its plainest form, one grain and one sample at a time. It defines the sound: `GrainFxImpl`,
/// whose interface it has, must give the same samples, and is measured against it for speed. Do not optimise it.
class PlainGrains
{
public:
    PlainGrains(int slot_count, float buffer_seconds, juce::int64 seed);

    void prepare(double sample_rate);
    void reset();
    void render(const float* input_left, const float* input_right, float* output_left, float* output_right, int count);

    GrainSettings settings;

private:
    struct Record
    {
        float attack_step, release_step, phase, left_gain, right_gain, advance, delay;
    };

    void move_position_offset(float period);
    void play(Record& grain, float& left, float& right) const;
    void spawn();
    float draw_ratio();

    std::size_t _slot_count;
    float _seconds;
    juce::Random _random;
    double _rate = -1.0;

    std::vector<float> _left;
    std::vector<float> _right;
    int _length = 0;
    int _write = 0;

    std::vector<Record> _grains;
    juce::SmoothedValue<float> _gain;
    int _spawn_countdown = 0;
    bool _toggle = false;
    float _clock_countdown = 0.0f;
    float _position_offset = 0.0f;
};
} // namespace zelk::test
