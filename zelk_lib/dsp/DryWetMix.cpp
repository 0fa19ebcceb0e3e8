#include "zelk_lib/dsp/DryWetMix.h"

#include "zelk_lib/core/Float4.h"
#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/StereoBlock.h"

namespace zelk
{
namespace
{
/// `mix[i] = (1 - gain) * dry[i] + gain * wet[i]` for i in `begin..end`, four at a time where it can; the same
/// operations in the same order as one at a time. `mix` may be `wet` or `dry`.
void mix_at_gain(float gain, const float* wet, const float* dry, float* mix, int begin, int end) noexcept
{
    const float dry_gain = 1.0f - gain;
    int i = begin;
    for (; i + 4 <= end; i += 4)
        (Float4 { dry_gain } * Float4::load(dry + i) + Float4 { gain } * Float4::load(wet + i)).store(mix + i);
    for (; i < end; ++i)
        mix[i] = dry_gain * dry[i] + gain * wet[i];
}
} // namespace

void mix_dry_wet(LinearRamp& amount, const StereoBlock& wet, const StereoBlock& dry, StereoBlock& mix,
                 int count) noexcept
{
    // A copy stays in registers; the ramp itself might, for all the compiler knows, be among the samples.
    auto ramp = amount;

    int i = 0;
    for (; i < count && ramp.is_gliding(); ++i)
    {
        const float gain = ramp.next();
        mix.left()[i] = (1.0f - gain) * dry.left()[i] + gain * wet.left()[i];
        mix.right()[i] = (1.0f - gain) * dry.right()[i] + gain * wet.right()[i];
    }

    // The glide is over: each further step of the ramp gives its target.
    mix_at_gain(ramp.target(), wet.left(), dry.left(), mix.left(), i, count);
    mix_at_gain(ramp.target(), wet.right(), dry.right(), mix.right(), i, count);

    amount = ramp;
}

void mix_dry_wet(LinearRamp& amount, StereoBlock& wet, const StereoBlock& dry, int count) noexcept
{
    mix_dry_wet(amount, wet, dry, wet, count);
}
} // namespace zelk
