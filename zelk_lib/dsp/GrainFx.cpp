/*
 * Translates the stage's parameters into engine settings, within their ranges, and leaves the
 * sound to the engine. Playing and the tail estimate share one translation, so both see the same
 * limits.
 */
#include "zelk_lib/dsp/GrainFx.h"

#include "zelk_lib/dsp/ScopedFlushToZero.h"
#include "zelk_lib/dsp/StereoBlock.h"

namespace zelk
{
namespace
{
GrainSettings settings_for(const GrainFx::Params& params, GrainSettings settings)
{
    settings.overlap = std::clamp(params.overlap, 0.001f, 20.0f);
    // The engine gets the length back as overlap / rate: 4 grains of 0.5 s make 8 per second, and
    // 4 / 8 is 0.5 s again.
    settings.grains_per_second = settings.overlap / std::clamp(params.length_seconds, 0.01f, 20.0f);
    settings.position_spread_seconds = std::clamp(params.position_spread_seconds, 0.0f, 3.0f);
    settings.pitch_semitones = std::clamp(params.pitch_semitones, -24.0f, 24.0f);
    settings.octave_jump = params.octave_jump;
    settings.detune_spread_semitones = std::clamp(params.detune_spread_semitones, 0.0f, 1.0f);
    settings.pan_spread = std::clamp(params.pan_spread, 0.0f, 1.0f);
    settings.start_offset_seconds = params.start_offset_seconds;

    // Symmetric grains; and a clock without drift, which holds their start a few samples behind the input.
    settings.skew = 0.0f;
    // The clock has to run even without drift: the engine sets the offset to its 10-sample margin
    // when a period ends, every 6000 samples at 48 kHz.
    settings.clock_per_minute = 480.0f;
    settings.clock_drift = 0.0f;
    return settings;
}
} // namespace

void GrainFx::set_params(const Params& params) noexcept
{
    _engine.settings = settings_for(params, _engine.settings);
}

double GrainFx::tail_seconds(const Params& params, double sample_rate) const noexcept
{
    // Starts from default settings, as the engine's own may be changing on another thread.
    return _engine.tail_seconds(settings_for(params, {}), sample_rate);
}

void GrainFx::process(const StereoBlock& input, StereoBlock& output, int count) noexcept
{
    const ScopedFlushToZero flush_to_zero;
    _engine.render(input.left(), input.right(), output.left(), output.right(), count);
}
} // namespace zelk
