#pragma once

namespace zelk
{
/// What the grain engine makes its next grains from. Grains that are already sounding keep what they started with.
struct GrainSettings
{
    float grains_per_second = 1.0f;
    float overlap = 0.8f; ///< how many grains sound at once; a grain lasts overlap / grains_per_second
    float skew = 0.0f;    ///< -1..1: the attack takes (1 + skew) / 2 of a grain

    float pitch_semitones = 0.0f;
    float detune_spread_semitones = 0.0f;
    float octave_jump = 0.0f;         ///< the chance that every second grain is an octave higher; negative: lower
    float reverse_probability = 0.0f; ///< grains play backwards, so a reversed one plays forwards

    float start_offset_seconds = 0.0f;    ///< how far in the past every grain starts
    float position_spread_seconds = 0.1f; ///< and at most how much further, at random
    float pan_spread = 0.0f;              ///< 0..1

    float clock_drift = 1.0f;      ///< the start point recedes by this many samples per sample
    float clock_per_minute = 0.0f; ///< how often it is pulled back; 0: never
};
} // namespace zelk
