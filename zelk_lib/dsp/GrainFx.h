#pragma once

#include "zelk_lib/dsp/GrainFxImpl.h"
#include "zelk_lib/dsp/IFx.h"

namespace zelk
{
/// A granular stage: plays its recent input back as overlapping, pitched and panned grains.
class GrainFx final : public IFx
{
public:
    /// Values outside the given ranges count as the nearer end.
    struct Params
    {
        float overlap;                 ///< 0.001..20 grains at once
        float length_seconds;          ///< 0.01..20
        float position_spread_seconds; ///< 0..3
        float pitch_semitones;         ///< -24..24
        float octave_jump;             ///< see `GrainSettings`
        float detune_spread_semitones; ///< 0..1
        float pan_spread;              ///< 0..1
        float start_offset_seconds;
    };

    /// The same `seed` gives the same grains.
    GrainFx(int slot_count, float buffer_seconds, juce::int64 seed) : _engine { slot_count, buffer_seconds, seed } {}

    void set_params(const Params& params) noexcept;
    /// How long the stage plays a sound that has stopped, at most, with these parameters at this rate. Any thread.
    [[nodiscard]] double tail_seconds(const Params& params, double sample_rate) const noexcept;
    [[nodiscard]] const GrainSettings& get_settings() const noexcept { return _engine.settings; }

    void process(const StereoBlock& input, StereoBlock& output, int count) noexcept override;
    void prepare(double sample_rate) override { _engine.prepare(sample_rate); }
    void reset() noexcept override { _engine.reset(); }

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _engine.heap_bytes(); }

private:
    GrainFxImpl _engine;
};
} // namespace zelk
