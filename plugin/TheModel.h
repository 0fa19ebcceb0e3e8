#pragma once

#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/processor/Model.h"

#include <cstdint>
#include <memory>

namespace zelk
{
class PeakMeter;
class TheVornFx;

/// Vusk's model: the effect chain, a ramped crossfade with the dry signal by "wet", the output meters, and samples
/// that are no sound kept from the host.
class TheModel final : public Model
{
public:
    /// Loads the start-up preset before it returns. The seed decides the grains and the stereo image.
    explicit TheModel(PluginProcessor& processor, std::uint32_t seed = juce::Random {}.nextInt());
    ~TheModel() override;

    void prepare(double sample_rate) override;
    void process(StereoBlock& block, int count) noexcept override;
    [[nodiscard]] int get_latency_samples() const noexcept override { return 0; }
    /// Infinite where the sound outlasts two minutes.
    [[nodiscard]] double get_tail_seconds() const noexcept override;

    /// Cuts the tail. The next chunk takes every dial at once. Keeps the meters as they are.
    void reset() noexcept override;

    /// The levels of what leaves the model, before samples that are no sound are removed.
    [[nodiscard]] std::shared_ptr<PeakMeter> get_peak_meter_left() const { return _peak_meter_left; }
    [[nodiscard]] std::shared_ptr<PeakMeter> get_peak_meter_right() const { return _peak_meter_right; }

private:
    static constexpr float meter_speed = 0.01f;

    LinearRamp _wet_ramp;
    std::shared_ptr<PluginParam> _wet;
    StereoBlock _dry { max_chunk_samples };
    std::unique_ptr<TheVornFx> _fx;
    std::shared_ptr<PeakMeter> _peak_meter_left;
    std::shared_ptr<PeakMeter> _peak_meter_right;
};
} // namespace zelk
