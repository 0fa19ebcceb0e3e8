/*
 * Runs each chunk through the effect, crossfades the result with a saved dry copy, meters the mix
 * and cleans it last. Construction ends with the start-up preset loaded and an empty undo history.
 * Call prepare before process, since it passes the sample rate to the effect, the ramp and the
 * meters.
 */
#include "plugin/TheModel.h"

#include "plugin/ProductParams.h"
#include "plugin/ThePluginState.h"
#include "plugin/TheVornFx.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/dsp/DryWetMix.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/dsp/SampleLimit.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/processor/PluginProcessor.h"

#include <limits>

namespace zelk
{
TheModel::TheModel(PluginProcessor& processor, std::uint32_t seed)
    : Model { processor },
      _wet { get_param(ParamIds::wet) },
      _fx { std::make_unique<TheVornFx>(*get_param_registry(), seed) },
      _peak_meter_left { std::make_shared<PeakMeter>(meter_speed) },
      _peak_meter_right { std::make_shared<PeakMeter>(meter_speed) }
{
    auto& undo_manager = processor.get_undo_manager();
    set_plugin_state(std::make_shared<ThePluginState>(&undo_manager));
    get_param_locks().add(wet_lock_name, { ParamIds::wet });
    set_preset_library(make_preset_library(&get_shutting_down_flag()));

    undo_manager.clearUndoHistory();
    set_plugin_state_from_file(PluginSpec::get_factory_state_file(), false);
    // Drops whatever the load recorded, so undo cannot step back past the start-up sound.
    undo_manager.clearUndoHistory();
    undo_manager.enable_logging();
}

TheModel::~TheModel()
{
    log("TheModel::dtor");
    // Runs while the members still exist, as they are destroyed after this body.
    unlink_all();
}

void TheModel::prepare(double sample_rate)
{
    _sample_rate = sample_rate;
    _fx->prepare(sample_rate);
    _wet_ramp.reset(sample_rate);
    _peak_meter_left->prepare(sample_rate);
    _peak_meter_right->prepare(sample_rate);
}

double TheModel::get_tail_seconds() const noexcept
{
    constexpr double longest_finite_seconds = 120.0;
    const double seconds = _fx->tail_seconds(_wet->get_modulated_value());
    // Exactly 120 seconds stays finite; 121 is reported as infinity.
    return seconds > longest_finite_seconds ? std::numeric_limits<double>::infinity() : seconds;
}

void TheModel::process(StereoBlock& block, int count) noexcept
{
    // The effect overwrites the block, so the dry copy comes first. It has room for
    // max_chunk_samples, which count must not exceed.
    _dry.copy_from(block, count);
    _fx->process(block, count);

    auto& output = get_output();
    _wet_ramp.set_target(_wet->get_modulated_value());
    mix_dry_wet(_wet_ramp, block, _dry, output, count);

    PeakMeter::process_stereo(*_peak_meter_left, *_peak_meter_right, output.left(), output.right(), count);
    sanitise(output.left(), count);
    sanitise(output.right(), count);
}

void TheModel::reset() noexcept
{
    // Only a request: the wet value itself is read in the next process call.
    _wet_ramp.request_jump();
    _fx->reset();
}
} // namespace zelk
