/*
 * Runs the reverb engine on a fixed table of settings, with four live inputs laid over it.
 * `prepare` writes the table, then the inputs, then refreshes the lines. From then on `process`
 * compares the inputs with those it applied last and hands on the differences before it renders.
 * The decay stretch is kept in an atomic, so that `seconds_to_fall` needs neither the engine nor
 * the inputs, which belong to the audio thread.
 */
#include "zelk_lib/dsp/CloudsReverb.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/dsp/ScopedFlushToZero.h"
#include "zelk_lib/dsp/StereoBlock.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace zelk
{
using CloudsFX::Parameter;
using CloudsFX::RevCtrler;

namespace
{
constexpr int unprepared_sample_rate = 44100;

/// Differs from every input.
constexpr CloudsReverb::Inputs none_applied { -1.0f, -1.0f, -1.0f, -1.0f };

struct Setting
{
    Parameter id;
    // On the engine's input scale, such as 0.7 for a tap span of 350 ms; the seeds are whole
    // numbers.
    double raw;
};

/// The order is part of the sound: a diffuser spreads its modulation by the seed that it has at that moment.
constexpr Setting sound_design[] = {
    { Parameter::spare_gain_1, 0.0 },
    { Parameter::spare_gain_2, 0.15f },
    { Parameter::early_level, 0.77 }, // replaced by an input
    { Parameter::late_level, 1.0 },

    { Parameter::tap_count, 0.5 }, // 25 taps
    { Parameter::tap_span, 0.7 },  // over 350 ms
    { Parameter::tap_level, 0.5 },
    { Parameter::tap_decay, 0.5 },

    { Parameter::input_diffuser_delay, 0.25 }, // 32 ms
    { Parameter::input_diffuser_feedback, 0.25 },
    { Parameter::input_diffuser_mod_depth, 0.25 }, // 0.625 ms, like every modulator
    { Parameter::input_diffuser_mod_rate, 0.25 },  // 0.109 Hz, likewise
    { Parameter::input_diffuser_stages, 0.5 },     // 4

    { Parameter::line_count, 0.5 }, // these three are replaced by inputs
    { Parameter::line_size, 0.68 },
    { Parameter::line_decay, 0.68 },
    { Parameter::line_mod_depth, 0.25 },
    { Parameter::line_mod_rate, 0.25 },

    { Parameter::line_diffuser_stages, 0.5 }, // 4
    { Parameter::line_diffuser_delay, 0.5 },  // 55 ms
    { Parameter::line_diffuser_feedback, 0.5 },
    { Parameter::line_diffuser_mod_depth, 0.25 },
    { Parameter::line_diffuser_mod_rate, 0.25 },

    { Parameter::tap_seed, 1150.0 },
    { Parameter::input_diffuser_seed, 1890.0 },
    { Parameter::line_seed, 337.0 },
    { Parameter::line_diffuser_seed, 501.0 },
    { Parameter::seed_crossfade, 0.0 }, // both channels have the same delays

    { Parameter::line_diffuser_first, 1.0 },
};

/// Once in the life of the process; every later oversized block costs a test and nothing else.
void report_oversized_block() noexcept
{
    // The exchange lets exactly one caller see false, even when several instances get here at
    // once.
    static std::atomic<bool> reported = false;
    if (!reported.exchange(true, std::memory_order_relaxed))
        log_static_error("invalid buf size" + juce::String { RevCtrler::max_block_samples });
}
} // namespace

CloudsReverb::CloudsReverb(const RevCtrler::Options& options)
    : _engine { unprepared_sample_rate, options },
      _applied { none_applied }
{
}

void CloudsReverb::prepare(double sample_rate)
{
    _engine.set_sample_rate(static_cast<int>(sample_rate));
    for (const auto& [id, raw] : sound_design)
        _engine.set_parameter(id, raw);

    // Nothing equals -1, so all four inputs go through and replace their rows of the table.
    _pass_inputs(none_applied);
    _engine.refresh_lines();
    // Stored again, because the lines were refreshed after `_pass_inputs` had stored its value.
    _decay_stretch.store(_engine.decay_stretch(), std::memory_order_relaxed);
}

void CloudsReverb::process(const StereoBlock& input, StereoBlock& output, int count) noexcept
{
    // A fading tail sinks into denormal numbers, which many processors handle slowly. The object
    // needs its name: a temporary would end before the engine runs.
    const ScopedFlushToZero flush_to_zero;

    if (count > RevCtrler::max_block_samples)
        report_oversized_block();

    // The exchange hands over the previous inputs and remembers the current ones in one step.
    // After construction the previous ones are all -1, so the first block passes everything.
    _pass_inputs(std::exchange(_applied, inputs));
    _engine.process(input.left(), input.right(), output.left(), output.right(), count);
}

void CloudsReverb::_pass_inputs(const Inputs& known) noexcept
{
    if (inputs.early_level != known.early_level)
        _engine.set_parameter_and_refresh(Parameter::early_level, inputs.early_level);
    if (inputs.line_count != known.line_count)
        _engine.set_parameter_and_refresh(Parameter::line_count, inputs.line_count);
    // Density runs against line size: 0.32 gives the table's size of 0.68.
    if (inputs.density != known.density)
        _engine.set_parameter_and_refresh(Parameter::line_size, 1.0f - inputs.density);
    if (inputs.decay != known.decay)
        _engine.set_parameter_and_refresh(Parameter::line_decay, inputs.decay);

    // The decay input is left out here, since `seconds_to_fall` takes it as an argument.
    if (inputs.line_count != known.line_count || inputs.density != known.density)
        _decay_stretch.store(_engine.decay_stretch(), std::memory_order_relaxed);
}

double CloudsReverb::seconds_to_fall(double decibels, float decay) const noexcept
{
    constexpr double decibels_in_decay_time = 60.0;
    const double decay_seconds = CloudsFX::scale(Parameter::line_decay, decay);
    // To fall by 90 dB with a decay time of 2 s and a stretch of 1.5 takes 90 / 60 * 2 * 1.5 = 4.5
    // s.
    return decibels / decibels_in_decay_time * decay_seconds * _decay_stretch.load(std::memory_order_relaxed);
}
} // namespace zelk
