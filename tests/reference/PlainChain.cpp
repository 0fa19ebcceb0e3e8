/*
 * Processes a stereo block in place through two grain stages, a reverb and a low-pass filter whose
 * output is doubled. The grain stages and the reverb each follow the same pattern: keep a dry
 * copy, render over the input, then blend the two with a ramped amount. The first three ramps
 * carry these amounts and the fourth the cutoff. `prepare` has to come first, since it sets the
 * sample rate that the cutoff is derived from.
 */
#include "tests/reference/PlainChain.h"

namespace zelk::test
{
namespace
{
GrainSettings settings_of_stage(int stage, const Dials& dials)
{
    // Splits one dial between the stages: the first covers its lower half, the second its upper
    // half. Shine 0.75 gives 1 for the first and 0.5 for the second.
    const float half = stage == 0 ? std::min(2.0f * dials.shine, 1.0f) : std::max(2.0f * dials.shine - 1.0f, 0.0f);
    const float root = stage == 0 ? 0.6f * dials.calm + 0.4f : 0.4f * dials.calm + 0.6f;

    GrainSettings settings;
    settings.overlap = 6.0f * dials.calm + (stage == 0 ? 6.0f : 8.0f);
    // Overlap divided by this rate is the grain length in seconds, 0.02 + 9 * root^3. In the first
    // stage calm 0 gives about 0.6 s and calm 1 gives 9.02 s.
    settings.grains_per_second = settings.overlap / (0.02f + 9.0f * (root * root * root));
    settings.position_spread_seconds = stage == 0 ? 3.0f : 0.081f;
    settings.pitch_semitones = half >= 0.5f ? 12.0f : 0.0f;
    // Below 0.5 some grains jump up from pitch 0; from 0.5 on some jump down from pitch 12. Both
    // sides meet at 0.5: a jump near 1 from below and exactly -1 from above give the same mix of
    // octaves, so the dial has no audible step there.
    settings.octave_jump = half < 0.5f ? 2.0f * half : 2.0f * half - 2.0f;
    settings.detune_spread_semitones = (half + dials.glitt) * 0.05f;
    settings.pan_spread = 1.0f;
    settings.clock_per_minute = 480.0f;
    settings.clock_drift = 0.0f;
    return settings;
}
} // namespace

// The second stage gets the inverted seed, so that the two don't draw the same random numbers.
PlainChain::PlainChain(std::uint32_t seed)
    : _grains { PlainGrains { 20, 10.0f, seed }, PlainGrains { 20, 10.0f, ~seed } },
      _clouds { seed }
{
}

void PlainChain::prepare(double sample_rate)
{
    _rate = sample_rate;
    _clouds.prepare(_rate);
    for (auto& grains : _grains)
        grains.prepare(_rate);
    for (auto& ramp : _ramps)
        ramp.reset(_rate);
}

void PlainChain::reset()
{
    _clouds.reset();
    for (auto& grains : _grains)
        grains.reset();
    for (auto& filter : _filters)
        filter.reset();
    for (auto& ramp : _ramps)
        ramp.request_jump();
}

void PlainChain::process(const Dials& dials, float* left, float* right, int count)
{
    for (const int stage : { 0, 1 })
    {
        keep_dry(left, right, count);
        _grains[stage].settings = settings_of_stage(stage, dials);
        _grains[stage].render(left, right, left, right, count);
        // The first stage rises faster but stops at 0.8: glitt 0.4 gives 0.6 here and 0.32 in the
        // second stage.
        mix(_ramps[stage], stage == 0 ? std::min(1.5f * dials.glitt, 0.8f) : 0.8f * dials.glitt, left, right);
    }

    keep_dry(left, right, count);
    _clouds.inputs = { 0.0f, 1.0f, 0.8f, 0.3f + 0.7f * dials.size };
    _clouds.process(left, right, count);
    mix(_ramps[2], dials.clouds, left, right);

    _ramps[3].set_target(dials.color_hz);
    // One cutoff serves the whole block, and `skip` then moves the ramp on by the block's length.
    // The cap keeps it just below half the sample rate, 23995.2 Hz at 48 kHz, as the low-pass
    // design requires.
    const float cutoff = std::min(0.4999f * static_cast<float>(_rate), _ramps[3].current());
    const auto coefficients = juce::IIRCoefficients::makeLowPass(_rate, cutoff);
    _ramps[3].skip(count);

    for (const int channel : { 0, 1 })
    {
        float* samples = channel == 0 ? left : right;
        _filters[channel].setCoefficients(coefficients);
        _filters[channel].processSamples(samples, count);
        for (int i = 0; i < count; ++i)
            samples[i] *= 2.0f;
    }
}

// Also sets the length that `mix` works through, so it has to run before each `mix` with the same
// count.
void PlainChain::keep_dry(const float* left, const float* right, int count)
{
    _dry_left.assign(left, left + count);
    _dry_right.assign(right, right + count);
}

void PlainChain::mix(LinearRamp& ramp, float amount, float* left, float* right) const
{
    ramp.set_target(amount);
    for (std::size_t i = 0; i < _dry_left.size(); ++i)
    {
        const float m = ramp.next();
        left[i] = (1.0f - m) * _dry_left[i] + m * left[i];
        right[i] = (1.0f - m) * _dry_right[i] + m * right[i];
    }
}
} // namespace zelk::test
