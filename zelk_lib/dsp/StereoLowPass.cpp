/*
 * Runs the same recursive filter over both channels in one loop. `set_cutoff` fills the
 * coefficients that `process` reads, and each channel's two memory values are loaded before the
 * loop and stored after it, so that consecutive blocks join without a seam.
 */
#include "zelk_lib/dsp/StereoLowPass.h"

#include "zelk_lib/dsp/StereoBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zelk
{
namespace
{
/// Below this the framework's filter lets its memory drop to 0 at the end of a block, and so does this one.
constexpr float smallest_kept = 1.0e-8f;

void snap_to_zero(float& value) noexcept
{
    // Negated so that NaN, which fails both comparisons, becomes 0 too and cannot stay in the
    // memory for later blocks. A value of 5e-9 is dropped and one of 2e-8 kept.
    if (!(value < -smallest_kept || value > smallest_kept))
        value = 0.0f;
}
} // namespace

void StereoLowPass::set_cutoff(double sample_rate, float cutoff_hz) noexcept
{
    if (sample_rate == _sample_rate && cutoff_hz == _cutoff_hz)
        return;

    _sample_rate = sample_rate;
    _cutoff_hz = cutoff_hz;
    const auto low_pass = juce::IIRCoefficients::makeLowPass(sample_rate, cutoff_hz);
    std::copy(std::begin(low_pass.coefficients), std::end(low_pass.coefficients), _coefficients.begin());
}

void StereoLowPass::reset() noexcept
{
    _left = {};
    _right = {};
}

void StereoLowPass::process(StereoBlock& block, int count, float gain) noexcept
{
    const auto [c0, c1, c2, c3, c4] = _coefficients;
    float* const left = block.left();
    float* const right = block.right();
    auto [left_v1, left_v2] = _left;
    auto [right_v1, right_v2] = _right;

    for (int i = 0; i < count; ++i)
    {
        const float left_in = left[i];
        const float left_out = c0 * left_in + left_v1;
        // Needs the old `left_v2`, so it must come before the line that replaces it.
        left_v1 = c1 * left_in - c3 * left_out + left_v2;
        left_v2 = c2 * left_in - c4 * left_out;
        left[i] = left_out * gain;

        const float right_in = right[i];
        const float right_out = c0 * right_in + right_v1;
        right_v1 = c1 * right_in - c3 * right_out + right_v2;
        right_v2 = c2 * right_in - c4 * right_out;
        right[i] = right_out * gain;
    }

    for (auto* value : { &left_v1, &left_v2, &right_v1, &right_v2 })
        snap_to_zero(*value);
    _left = { left_v1, left_v2 };
    _right = { right_v1, right_v2 };
}
} // namespace zelk
