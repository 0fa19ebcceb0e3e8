#include "zelk_lib/dsp/DryWetMix.h"

#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/StereoBlock.h"

namespace zelk
{
void mix_dry_wet(LinearRamp& amount, StereoBlock& wet, const StereoBlock& dry, int count) noexcept
{
    // A copy stays in registers; the ramp itself might, for all the compiler knows, be among the samples.
    auto ramp = amount;

    for (int i = 0; i < count; ++i)
    {
        const float gain = ramp.next();
        wet.left()[i] = (1.0f - gain) * dry.left()[i] + gain * wet.left()[i];
        wet.right()[i] = (1.0f - gain) * dry.right()[i] + gain * wet.right()[i];
    }

    amount = ramp;
}
} // namespace zelk
