#pragma once

namespace zelk
{
class StereoBlock;

/// One stage of an effect chain. `process` and `reset` run on the audio thread, and neither allocate nor lock.
class IFx
{
public:
    virtual ~IFx() = default;

    /// Processes `count` samples of `input` into `output`, which may be the same block. Needs `prepare` first.
    virtual void process(const StereoBlock& input, StereoBlock& output, int count) noexcept = 0;

    /// May allocate. Never runs during `process`.
    virtual void prepare(double sample_rate) = 0;

    /// Forgets all sound heard so far, and keeps the settings.
    virtual void reset() noexcept = 0;
};
} // namespace zelk
