#include "plugin/TheVornFx.h"

#include "plugin/ProductParams.h"
#include "zelk_lib/dsp/DryWetMix.h"
#include "zelk_lib/dsp/SampleLimit.h"
#include "zelk_lib/params/ParamRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zelk
{
namespace
{
constexpr int grain_slots = 20;
constexpr float grain_buffer_seconds = 10.0f;

/// The lines are as long as this density makes them, and no memory is set aside for more.
constexpr float reverb_density = 0.8f;
constexpr double reverb_line_ms = 34.0;

/// The tail lasts until the output stays below this.
constexpr double silence_db = -96.0;
/// The loudest that the reverb's late sound gets against full scale once a full-scale input has filled it, in the
/// reverb's own output (before its amount and the gain of 2): measured, not derived.
constexpr double reverb_fullest_db = 0.0;
/// The taps and the input diffuser, through which the last of the input reaches the lines.
constexpr double reverb_entry_seconds = 0.5;

constexpr float highest_cutoff_per_rate = 0.4999f;
constexpr float ringing_cutoff_per_rate = 0.48f; // beyond the colour dial's reach from 44.1 kHz up
constexpr float output_gain = 2.0f;

/// What tells the two grain stages apart.
struct Voicing
{
    float least_overlap;
    float least_length_root; ///< the cube root of the length's share, which calm raises to 1
    float length_root_per_calm;
    float position_spread_seconds;
};

constexpr Voicing voicing_a { 6.0f, 0.4f, 0.6f, 3.0f };
constexpr Voicing voicing_b { 8.0f, 0.6f, 0.4f, 0.081f };

/// As `shine` rises to 0.5, every second grain comes to play an octave up; from there to 1, the others follow.
GrainFx::Params grain_params(const Voicing& voicing, const Dials& dials, float shine)
{
    const float length_root = voicing.length_root_per_calm * dials.calm + voicing.least_length_root;
    const bool raised = shine >= 0.5f;

    return { .overlap = 6.0f * dials.calm + voicing.least_overlap,
             .length_seconds = 0.02f + 9.0f * (length_root * length_root * length_root),
             .position_spread_seconds = voicing.position_spread_seconds,
             .pitch_semitones = raised ? 12.0f : 0.0f,
             .octave_jump = raised ? 2.0f * shine - 2.0f : 2.0f * shine,
             .detune_spread_semitones = (shine + dials.glitt) * 0.05f,
             .pan_spread = 1.0f,
             .start_offset_seconds = 0.0f };
}

float stage_a_amount(const Dials& dials)
{
    return std::min(1.5f * dials.glitt, 0.8f);
}

float stage_b_amount(const Dials& dials)
{
    return 0.8f * dials.glitt;
}

/// The first half of the shine dial belongs to stage A, the second to stage B.
GrainFx::Params stage_a_params(const Dials& dials)
{
    return grain_params(voicing_a, dials, std::min(2.0f * dials.shine, 1.0f));
}

GrainFx::Params stage_b_params(const Dials& dials)
{
    return grain_params(voicing_b, dials, std::max(2.0f * dials.shine - 1.0f, 0.0f));
}

CloudsReverb::Inputs reverb_inputs(const Dials& dials)
{
    return { .early_level = 0.0f, .line_count = 1.0f, .density = reverb_density, .decay = 0.3f + 0.7f * dials.size };
}

std::function<Dials()> dials_of(const ParamRegistry& registry)
{
    return [glitt = registry.get_param(ParamIds::glitt), calm = registry.get_param(ParamIds::calm),
            shine = registry.get_param(ParamIds::shine), clouds = registry.get_param(ParamIds::clouds),
            size = registry.get_param(ParamIds::size), color = registry.get_param(ParamIds::color)]
    {
        return Dials { .glitt = glitt->get_modulated_value(),
                       .calm = calm->get_modulated_value(),
                       .shine = shine->get_modulated_value(),
                       .clouds = clouds->get_modulated_value(),
                       .size = size->get_modulated_value(),
                       .color_hz = color->get_modulated_value() };
    };
}

/// Sets each sample of `block` to `rule(that sample, the one at the same place in other)`.
template <typename Rule>
void combine(StereoBlock& block, const StereoBlock& other, int count, Rule rule)
{
    std::transform(block.left(), block.left() + count, other.left(), block.left(), rule);
    std::transform(block.right(), block.right() + count, other.right(), block.right(), rule);
}
} // namespace

TheVornFx::TheVornFx(const ParamRegistry& registry, std::uint32_t seed) : TheVornFx { dials_of(registry), seed } {}

TheVornFx::TheVornFx(std::function<Dials()> read_dials, std::uint32_t seed)
    : _read_dials { std::move(read_dials) },
      _stage_a { grain_slots, grain_buffer_seconds, seed },
      _stage_b { grain_slots, grain_buffer_seconds, ~seed },
      _reverb { { .phase_seed = seed, .longest_line_ms = reverb_line_ms } }
{
}

void TheVornFx::prepare(double sample_rate)
{
    if (sample_rate <= 0.0)
        return;

    _sample_rate = sample_rate;
    for (auto* stage : _stages())
        stage->prepare(sample_rate);
    for (auto* ramp : _ramps())
        ramp->reset(sample_rate);
}

void TheVornFx::reset() noexcept
{
    for (auto* stage : _stages())
        stage->reset();
    for (auto* ramp : _ramps())
        ramp->request_jump();

    _colour_filter.reset();
}

void TheVornFx::process(StereoBlock& block, int count) noexcept
{
    if (_sample_rate <= 0.0)
        return;

    const bool input_is_sound = all_within_limit(block.left(), count) && all_within_limit(block.right(), count);
    if (!input_is_sound)
    {
        _input.copy_from(block, count);
        combine(block, _input, count, [](float, float input) { return is_within_limit(input) ? input : 0.0f; });
    }

    _run_stages(block, count);

    if (!all_finite(block.left(), count) || !all_finite(block.right(), count))
    {
        reset();
        std::fill_n(block.left(), count, 0.0f);
        std::fill_n(block.right(), count, 0.0f);
    }

    if (!input_is_sound)
        combine(block, _input, count,
                [](float output, float input) { return is_within_limit(input) ? output : input; });
}

void TheVornFx::_run_stages(StereoBlock& block, int count) noexcept
{
    const Dials dials = _read_dials();

    // The stages' settings follow from the dials alone, so they are worked out again only when a dial has moved: by
    // its bits, since -0 and +0 may make different settings.
    if (std::memcmp(&dials, &_settled_dials, sizeof dials) != 0)
    {
        _stage_a.set_params(stage_a_params(dials));
        _stage_b.set_params(stage_b_params(dials));
        _reverb.inputs = reverb_inputs(dials);
        _settled_dials = dials;
    }

    _mix_in(_stage_a, _stage_a_amount, stage_a_amount(dials), block, count);
    _mix_in(_stage_b, _stage_b_amount, stage_b_amount(dials), block, count);
    _mix_in(_reverb, _reverb_amount, dials.clouds, block, count);

    _colour(dials.color_hz, block, count);
}

double TheVornFx::tail_seconds(float gain) const noexcept
{
    const double rate = _sample_rate.load(std::memory_order_relaxed);
    if (rate <= 0.0 || gain <= 0.0f)
        return 0.0;

    // Each grain stage plays what it recorded until its recording has let go of it; the second records the first.
    const Dials dials = _read_dials();
    double grains_seconds = 0.0;
    if (stage_a_amount(dials) > 0.0f)
        grains_seconds += _stage_a.tail_seconds(stage_a_params(dials), rate);
    if (stage_b_amount(dials) > 0.0f)
        grains_seconds += _stage_b.tail_seconds(stage_b_params(dials), rate);
    if (dials.clouds <= 0.0f)
        return grains_seconds;

    // The reverb hears the grains to their end, and then falls from its fullest to silence.
    const double level_db =
        reverb_fullest_db + juce::Decibels::gainToDecibels(dials.clouds * gain * output_gain, -1000.0f);
    const double fall_db = std::max(level_db - silence_db, 0.0);
    return grains_seconds + reverb_entry_seconds + _reverb.seconds_to_fall(fall_db, reverb_inputs(dials).decay);
}

/// A stage runs even at an amount of 0, so that it has the recent past to play when it is turned up.
void TheVornFx::_mix_in(IFx& stage, LinearRamp& ramp, float amount, StereoBlock& block, int count) noexcept
{
    stage.process(block, _stage_output, count);
    ramp.set_target(amount);
    mix_dry_wet(ramp, _stage_output, block, block, count);
}

/// The cutoff glides in steps of one chunk. The output gain comes with the filter.
void TheVornFx::_colour(float target_hz, StereoBlock& block, int count) noexcept
{
    _cutoff_hz.set_target(target_hz);
    const auto rate = static_cast<float>(_sample_rate);
    const float cutoff_hz = std::min(highest_cutoff_per_rate * rate, _cutoff_hz.current());
    _cutoff_hz.skip(count);

    // This close to half the rate, what the filters remember from another cutoff would ring out up to 60 dB too loud.
    const bool moved = std::exchange(_last_cutoff_hz, cutoff_hz) != cutoff_hz;
    if (moved && cutoff_hz > ringing_cutoff_per_rate * rate)
        _colour_filter.reset();

    _colour_filter.set_cutoff(_sample_rate, cutoff_hz);
    _colour_filter.process(block, count, output_gain);
}
} // namespace zelk
