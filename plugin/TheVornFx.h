#pragma once

#include "plugin/Dials.h"
#include "zelk_lib/dsp/CloudsReverb.h"
#include "zelk_lib/dsp/GrainFx.h"
#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/dsp/StereoLowPass.h"

#include <array>
#include <atomic>
#include <functional>
#include <limits>

namespace zelk
{
class ParamRegistry;

/// Vusk's sound: two grain stages and the reverb, each mixed in by its own amount, then the colour low-pass and a
/// gain of 2. `process` and `reset` run on the audio thread, and neither allocate nor lock.
class TheVornFx
{
public:
    /// Follows the registry's parameters. The seed decides the grains and the stereo image; by default they are unlike
    /// those of any other instance.
    explicit TheVornFx(const ParamRegistry& registry, std::uint32_t seed = juce::Random {}.nextInt());

    /// Asks `read_dials` instead, once for each chunk.
    TheVornFx(std::function<Dials()> read_dials, std::uint32_t seed);

    /// Allocates. Ignores a rate of 0 or less; until it has had a proper one, the chain changes nothing.
    void prepare(double sample_rate);

    /// Cuts the tail. The next chunk takes the dials at once, without a glide.
    void reset() noexcept;

    /// Processes up to `max_chunk_samples` in place.
    /// A sample that is not `is_within_limit` would stay in the feedback paths for good. So the chain hears silence
    /// instead and leaves that sample as it is, for the caller to meter and remove.
    void process(StereoBlock& block, int count) noexcept;

    /// How long the output goes on, at most, once the input stops: until what a full-scale input left behind has
    /// fallen below -96 dBFS, with the output scaled by `gain`. For the dials as they are; 0 before `prepare`.
    /// Any thread; it neither allocates nor locks.
    [[nodiscard]] double tail_seconds(float gain) const noexcept;

private:
    [[nodiscard]] std::array<IFx*, 3> _stages() noexcept { return { &_stage_a, &_stage_b, &_reverb }; }
    [[nodiscard]] std::array<LinearRamp*, 4> _ramps() noexcept
    {
        return { &_stage_a_amount, &_stage_b_amount, &_reverb_amount, &_cutoff_hz };
    }
    void _run_stages(StereoBlock& block, int count) noexcept;
    void _mix_in(IFx& stage, LinearRamp& ramp, float amount, StereoBlock& block, int count) noexcept;
    void _colour(float target_hz, StereoBlock& block, int count) noexcept;

    std::function<Dials()> _read_dials;
    /// The dials that the stages' settings were last made from; none at first.
    Dials _settled_dials { .glitt = std::numeric_limits<float>::quiet_NaN() };
    std::atomic<double> _sample_rate = -1.0;

    GrainFx _stage_a;
    GrainFx _stage_b;
    CloudsReverb _reverb;
    StereoLowPass _colour_filter;
    float _last_cutoff_hz = 0.0f;

    LinearRamp _stage_a_amount;
    LinearRamp _stage_b_amount;
    LinearRamp _reverb_amount;
    LinearRamp _cutoff_hz;

    StereoBlock _input { max_chunk_samples };
    StereoBlock _stage_output { max_chunk_samples };
};
} // namespace zelk
