#pragma once

#include "plugin/Dials.h"
#include "tests/reference/PlainClouds.h"
#include "tests/reference/PlainGrains.h"
#include "zelk_lib/dsp/LinearRamp.h"

namespace zelk::test
{
/// `TheVornFx` on the plain engines, without its guards against broken samples and a ringing colour filter.
class PlainChain
{
public:
    explicit PlainChain(std::uint32_t seed);

    void prepare(double sample_rate);
    void reset();
    void process(const Dials& dials, float* left, float* right, int count);

private:
    void keep_dry(const float* left, const float* right, int count);
    void mix(LinearRamp& ramp, float amount, float* left, float* right) const;

    double _rate = -1.0;
    std::array<PlainGrains, 2> _grains;
    PlainClouds _clouds;
    std::array<juce::SingleThreadedIIRFilter, 2> _filters;
    std::array<LinearRamp, 4> _ramps; ///< stage A, stage B, reverb, colour
    std::vector<float> _dry_left;
    std::vector<float> _dry_right;
};
} // namespace zelk::test
