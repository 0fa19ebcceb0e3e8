#pragma once

#include "reverb_engine/RevCtrler.h"
#include "zelk_lib/dsp/IFx.h"

#include <atomic>

namespace zelk
{
/// The "clouds" stage: the reverb engine with our sound design, and four controls that may move while it runs.
class CloudsReverb final : public IFx
{
public:
    /// Each in 0..1.
    struct Inputs
    {
        float early_level = 0.5f;
        float line_count = 0.5f;
        float density = 0.5f; ///< the denser, the shorter the lines
        float decay = 0.5f;
    };

    explicit CloudsReverb(const CloudsFX::RevCtrler::Options& options);

    void process(const StereoBlock& input, StereoBlock& output, int count) noexcept override;
    void prepare(double sample_rate) override;
    void reset() noexcept override { _engine.clear(); }

    /// The memory that the stage holds beyond its own size, which `reset` goes through.
    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _engine.heap_bytes(); }

    /// Written on the audio thread; those that changed reach the engine with the next `process`.
    Inputs inputs;

    /// Seconds that the late sound takes to fall by `decibels` once the input has stopped, at this `decay` input and
    /// the lines of the last `process` or `prepare`. Any thread.
    [[nodiscard]] double seconds_to_fall(double decibels, float decay) const noexcept;

private:
    /// Passes on the inputs that differ from `known`.
    void _pass_inputs(const Inputs& known) noexcept;

    CloudsFX::RevCtrler _engine;
    Inputs _applied;
    std::atomic<double> _decay_stretch = 1.0;
};
} // namespace zelk
