#include "zelk_lib/dsp/DryWetMix.h"

#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/StereoBlock.h"

namespace zelk
{
void mix_dry_wet(LinearRamp& amount, const StereoBlock& wet, const StereoBlock& dry, StereoBlock& mix,
                 int count) noexcept
{
    // A copy stays in registers; the ramp itself might, for all the compiler knows, be among the samples.
    auto ramp = amount;

    for (int i = 0; i < count; ++i)
    {
        const float gain = ramp.next();
        mix.left()[i] = (1.0f - gain) * dry.left()[i] + gain * wet.left()[i];
        mix.right()[i] = (1.0f - gain) * dry.right()[i] + gain * wet.right()[i];
    }

    amount = ramp;
}

void mix_dry_wet(LinearRamp& amount, StereoBlock& wet, const StereoBlock& dry, int count) noexcept
{
    mix_dry_wet(amount, wet, dry, wet, count);
}
} // namespace zelk
