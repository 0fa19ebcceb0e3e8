/*
 * Turns parameter values into settings for the taps, the input diffuser and the delay lines, and
 * runs one channel's audio through them in that order. Every value is stored first, and _apply
 * then passes on what can take effect at once. What depends on several values together, such as a
 * line's delay and feedback, is worked out in _refresh_line_timing from the stored values and the
 * lines' random numbers. Those numbers must therefore be drawn before the timing is refreshed, and
 * buffers sized before delays are set.
 */
#include "reverb_engine/ReverbChannel.h"

#include "reverb_engine/ShaRandom.h"

#include <cmath>

namespace CloudsFX
{
using enum Parameter;

namespace
{
constexpr std::int32_t first_input_diffuser_seed = 23456;

/// An input sample whose square is smaller enters as 0.
constexpr double input_gate_power = 1.0e-9;

// Where each line finds its random values.
constexpr int delay_randoms = 0;
constexpr int depth_randoms = max_line_count;
constexpr int rate_randoms = 2 * max_line_count;
constexpr int random_count = 3 * max_line_count;

/// What a line's delay keeps above its modulation depth.
constexpr double delay_margin_samples = 2.0;

constexpr double size_spread(double random)
{
    // Maps 0..1 to 0.5..1.5, so a line size of 100 ms spreads the lines over 50 to 150 ms.
    return random + 0.5;
}

constexpr double mod_spread(double random)
{
    // Maps 0..1 to 0.7..1.0, so no line swings deeper or faster than the parameter says.
    return random * 0.3 + 0.7;
}
} // namespace

ReverbChannel::ReverbChannel(int sample_rate, Side side, double longest_line_ms, StartPhases& phases)
    : _sample_rate(sample_rate),
      _side(side),
      _longest_line_ms(longest_line_ms),
      _input_diffuser(sample_rate, first_input_diffuser_seed, phases)
{
    // The other parameters start at 0, but the output gain divides by the root of this one.
    _parameters[line_count] = max_line_count;

    _lines.reserve(max_line_count);
    for (int line = 0; line < max_line_count; ++line)
        _lines.emplace_back(sample_rate, phases);

    _draw_line_randoms();
    _resize_buffers();
}

void ReverbChannel::set_sample_rate(int sample_rate)
{
    // The new rate is stored before resizing, because _whole_samples reads it. An unchanged rate
    // leaves the buffers and their contents alone.
    if (std::exchange(_sample_rate, sample_rate) != sample_rate)
        _resize_buffers();

    _input_diffuser.set_sample_rate(sample_rate);
    for (auto& line : _lines)
        line.set_sample_rate(sample_rate);

    // These are stored in milliseconds but were handed on as samples, so they have to be converted
    // again at the new rate.
    for (const auto id : { tap_span, input_diffuser_delay, line_diffuser_delay })
        _apply(id);
    _refresh_line_timing();
}

void ReverbChannel::_resize_buffers()
{
    _multitap.resize(_whole_samples(max_tap_span_ms));

    // A line's centre is at most 1.5 times the longest size, or its depth plus the margin if that
    // is more, and the swing adds the depth once again. Twice the greatest depth covers both
    // cases. For 1000 ms at 48000 Hz this makes 1505 ms, or 72240 samples, and 72243 with the
    // extra ones below.
    const double longest_ms = size_spread(1.0) * _longest_line_ms + 2.0 * max_mod_depth_ms;
    for (auto& line : _lines)
        line.delay().resize(_whole_samples(longest_ms) + 1 + static_cast<int>(delay_margin_samples));
}

void ReverbChannel::set_parameter(Parameter id, double value)
{
    _parameters[id] = value;
    _apply(id);
}

void ReverbChannel::set_parameter_and_refresh(Parameter id, double value)
{
    set_parameter(id, value);

    switch (id)
    {
        case line_size:
        case line_decay:
        case line_mod_depth:
        case line_mod_rate:
        case line_diffuser_mod_depth:
        case line_diffuser_mod_rate: _refresh_line_timing(); break;

        // By now _apply has drawn new random numbers, and the refresh turns them into delays,
        // depths and rates.
        case line_seed:
        case seed_crossfade: refresh_lines(); break;

        default: break;
    }
}

void ReverbChannel::_apply(Parameter id)
{
    // Reads the stored value rather than taking an argument, so that a parameter can be applied
    // again after the rate or the crossfade has changed.
    const double value = _parameters[id];

    switch (id)
    {
        case tap_count: _multitap.set_tap_count(_whole(id)); break;
        case tap_span: _multitap.set_span(_whole_samples(value)); break;
        case tap_level: _multitap.set_level(value); break;
        case tap_decay: _multitap.set_decay(value); break;
        case tap_seed: _multitap.set_seed(_whole(id), _parameters[seed_crossfade]); break;

        case input_diffuser_stages: _input_diffuser.set_stage_count(_whole(id)); break;
        case input_diffuser_delay: _input_diffuser.set_delay(_whole_samples(value)); break;
        case input_diffuser_feedback: _input_diffuser.set_feedback(value); break;
        case input_diffuser_mod_depth: _input_diffuser.set_mod_depth(_sample_rate * value / 1000.0); break;
        case input_diffuser_mod_rate: _input_diffuser.set_mod_rate(value); break;
        case input_diffuser_seed: _input_diffuser.set_seed(_whole(id), _parameters[seed_crossfade]); break;

        case line_seed: _draw_line_randoms(); break;

        // The crossfade goes into every draw, so the seeds are applied again to draw with the new
        // one. The lines' diffusers get theirs in refresh_lines.
        case seed_crossfade:
            for (const auto seed : { tap_seed, input_diffuser_seed, line_seed })
                _apply(seed);
            break;

        // Ids that _apply_to_line doesn't know either are merely stored: line_size waits for a
        // refresh, and early_level is read while processing.
        default:
            for (auto& line : _lines)
                _apply_to_line(id, line);
    }
}

void ReverbChannel::_apply_to_line(Parameter id, DelayLine& line) const
{
    switch (id)
    {
        case line_diffuser_stages: line.diffuser().set_stage_count(_whole(id)); break;
        case line_diffuser_delay: line.diffuser().set_delay(_whole_samples(_parameters[id])); break;
        case line_diffuser_feedback: line.diffuser().set_feedback(_parameters[id]); break;
        case line_diffuser_first: line.set_diffuser_first(_parameters[id] >= 0.5); break;
        default: break;
    }
}

double ReverbChannel::_line_crossfade() const noexcept
{
    // The left side always draws its lines with 0, so the crossfade moves only the right side's
    // lines away from what the seed alone gives.
    return _side == Side::right ? _parameters[seed_crossfade] : 0.0;
}

void ReverbChannel::_draw_line_randoms()
{
    _line_randoms = ShaRandom::generate(_whole(line_seed), random_count, _line_crossfade());
}

void ReverbChannel::refresh_lines()
{
    _refresh_line_timing();

    std::uint32_t seed = 0; // unsigned, because its multiples are meant to wrap
    for (auto& line : _lines)
    {
        seed += static_cast<std::uint32_t>(_whole(line_diffuser_seed));
        line.diffuser().set_seed(static_cast<std::int32_t>(seed), _line_crossfade());
    }
}

void ReverbChannel::_refresh_line_timing() noexcept
{
    const double size_samples = std::trunc(std::min(_parameters[line_size], _longest_line_ms) / 1000.0 * _sample_rate);
    const double decay_samples = _parameters[line_decay] * _sample_rate;
    const double depth_samples = _parameters[line_mod_depth] / 1000.0 * _sample_rate;
    const double diffuser_depth_samples = _parameters[line_diffuser_mod_depth] / 1000.0 * _sample_rate;

    // Covers the lines not in use too, so a later change of line_count needs no refresh.
    for (int i = 0; i < max_line_count; ++i)
    {
        const double depth = mod_spread(_line_randoms[depth_randoms + i]) * depth_samples;
        const double rate_hz = mod_spread(_line_randoms[rate_randoms + i]) * _parameters[line_mod_rate];
        // The margin keeps the shortest point of the swing above one sample even after the cast
        // below drops the fraction. A depth of 10.7 gives at least 12.7, cast to 12, which leaves
        // 1.3.
        const double delay =
            std::max(depth + delay_margin_samples, size_spread(_line_randoms[delay_randoms + i]) * size_samples);

        auto& line = _lines[i];
        line.delay().set_delay(static_cast<int>(delay));
        line.delay().set_depth(depth);
        line.delay().set_rate(rate_hz / _sample_rate);
        // A delay of 4800 samples and a decay of 48000 give 10 to the power -0.3, about 0.5 for
        // each pass, and ten passes make the 60 dB. While the decay is still 0, the exponent is
        // minus infinity and the feedback 0.
        line.set_feedback(std::pow(10.0, -3.0 * delay / decay_samples)); // 60 dB down after the decay time
        line.diffuser().set_mod_depth(diffuser_depth_samples);
        line.diffuser().set_mod_rate(_parameters[line_diffuser_mod_rate]);
    }
}

double ReverbChannel::decay_stretch() const noexcept
{
    double longest = 1.0;
    // The count must not exceed the number of lines, as first doesn't promise to check it; scale
    // keeps it within 1..12.
    for (const auto& line : std::span(_lines).first(_whole(line_count)))
        longest = std::max(longest, line.decay_stretch());
    return longest;
}

std::size_t ReverbChannel::heap_bytes() const noexcept
{
    std::size_t bytes = _multitap.heap_bytes() + _input_diffuser.heap_bytes() + CloudsFX::heap_bytes(_lines)
                        + CloudsFX::heap_bytes(_line_randoms);
    for (const auto& line : _lines)
        bytes += line.heap_bytes();
    return bytes;
}

void ReverbChannel::clear() noexcept
{
    _multitap.clear();
    _input_diffuser.clear();
    for (auto& line : _lines)
        line.clear();
}

void ReverbChannel::process(Block<double>& samples, int count, InstructionSet instructions) noexcept
{
    run_with<Fusing::on>(instructions, [&] { _run_stages(samples.data(), count); });
}

void ReverbChannel::_run_stages(double* samples, int count) noexcept
{
    // In amplitude the gate lies at about 0.00003, the root of the power.
    for (int i = 0; i < count; ++i)
        samples[i] = samples[i] * samples[i] < input_gate_power ? 0.0 : samples[i];

    // Both stages work in place, so from here on samples holds the diffused signal that feeds the
    // lines and is also the early part of the output.
    _multitap.process(samples, count);
    _input_diffuser.process(samples, count);

    Block<double> late;
    std::fill_n(late.data(), count, 0.0);

    // Two lines side by side: more would want more registers than there are.
    const auto lines = std::span(_lines).first(_whole(line_count));
    std::size_t line = 0;
    for (; line + 2 <= lines.size(); line += 2)
        DelayLine::process_side_by_side(lines.subspan(line).first<2>(), samples, late.data(), count);
    if (line < lines.size())
        lines[line].process(samples, late.data(), count);
    DelayLine::feed_back(lines, count);

    // Unrelated signals add in power, so dividing by the root of the count keeps the loudness
    // roughly even: 4 lines are each scaled by 0.5.
    const double per_line = 1.0 / std::sqrt(_parameters[line_count]);
    const double late_gain = _parameters[late_level];
    const double early_gain = _parameters[early_level];
    for (int i = 0; i < count; ++i)
        samples[i] = late[i] * per_line * late_gain + samples[i] * early_gain;
}
} // namespace CloudsFX
