#pragma once

#include "zelk_lib/dsp/GrainBuffer.h"
#include "zelk_lib/dsp/GrainPool.h"
#include "zelk_lib/dsp/GrainSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>

namespace zelk
{
/// The grain engine: records its input, starts grains at a steady rate at random points of the past, and plays their
/// sum at a gain that falls with their number. Only the constructor and `prepare` allocate.
class GrainFxImpl
{
public:
    /// The same `seed` gives the same grains, on any `instructions`.
    GrainFxImpl(int slot_count, float buffer_seconds, juce::int64 seed,
                CloudsFX::InstructionSet instructions = CloudsFX::best_instruction_set());

    /// Ignores a rate of 0 or less.
    void prepare(double sample_rate);

    /// Ends all grains and wipes the recording. The next grain still starts when it is due.
    void reset() noexcept;

    /// The memory that the engine holds beyond its own size; `reset` goes through most of it.
    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _buffer.heap_bytes() + _grains.heap_bytes(); }

    /// Needs `prepare` first. An output may be the same memory as an input.
    void render(const float* input_left, const float* input_right, float* output_left, float* output_right,
                int count) noexcept;

    /// How long a sound that has stopped goes on being played, at most, by grains made from `grain_settings` at
    /// this rate: grains start from the recording for as long as it holds the sound, and play it to their end.
    /// Any thread.
    [[nodiscard]] double tail_seconds(const GrainSettings& grain_settings, double sample_rate) const noexcept;

    GrainSettings settings;

private:
    [[nodiscard]] int _spawn_interval_samples() const noexcept;
    /// Moves the start point on by `samples`.
    void _tick_clock(float period_samples, int samples) noexcept;
    /// The output gain's next `count` values, which stay the same once it has reached its target.
    void _apply_output_gain(float* left, float* right, int count) noexcept;

    void _spawn() noexcept;
    [[nodiscard]] float _draw_pitch_ratio() noexcept;
    [[nodiscard]] float _draw_jumped_pitch_semitones() noexcept;
    [[nodiscard]] static std::pair<double, double> _pitch_range_semitones(const GrainSettings& grain_settings) noexcept;
    [[nodiscard]] float _draw_start_delay(float travel_samples) noexcept;
    [[nodiscard]] float _draw_pan() noexcept;
    [[nodiscard]] float _fitted_length_seconds(float advance) const noexcept;
    [[nodiscard]] float _phase_step(float stretch, float length_seconds) const noexcept;

    float _buffer_seconds;
    double _sample_rate = -1.0;

    GrainBuffer _buffer;
    GrainPool _grains;
    juce::Random _random;
    juce::SmoothedValue<float> _output_gain;

    int _spawn_countdown = 0;
    bool _may_jump = true; ///< true for every second grain
    float _clock_countdown = 0.0f;
    float _position_offset_samples = 0.0f;
};
} // namespace zelk
