/*
 * Runs a left and a right mono channel, each of which sends its input through a multitap and an
 * input diffuser, feeds the result to parallel feedback lines, and mixes it with the sum of their
 * taps. Each channel keeps the scaled parameters in `_values`. Tap and diffuser settings reach
 * their parts at once, but line times, decay, modulation and line diffuser seeds wait until
 * `time_lines` or `seed_lines` reads them, so `refresh_lines` has to follow `set_parameter` for
 * those.
 */
#include "tests/reference/PlainReverb.h"

#include "tests/reference/PlainReverbParts.h"

namespace zelk::test
{
using CloudsFX::Parameter;
using enum Parameter;

// One side of the stereo sound. The sides differ in their start phases and, through
// `line_crossfade`, in the random values of their lines.
class PlainReverb::Channel
{
public:
    Channel(int rate, bool is_right, CloudsFX::StartPhases& phases) : _is_right(is_right)
    {
        _diffuser.start(23456, phases);
        for (auto& line : _lines)
        {
            line.delay.modulator.phase = phases.next();
            line.diffuser.start(1, phases);
            line.set_high_pass(rate);
        }
        size_buffers(rate);
    }

    // An unchanged rate keeps the contents of the multitap and the line delays, but the diffusers
    // are emptied either way, since setting their delays again clears them. `_rate` must be new
    // before `set` and `time_lines` convert with it.
    void set_sample_rate(int rate)
    {
        if (rate != _rate)
            size_buffers(rate);

        for (auto& line : _lines)
        {
            line.diffuser.set_rate(line.diffuser.rate_hz, rate);
            line.set_high_pass(rate);
        }

        _diffuser.set_rate(_diffuser.rate_hz, rate);
        for (const auto id : { tap_span, input_diffuser_delay, line_diffuser_delay })
            set(id, _values[id]);
        time_lines();
    }

    void set(Parameter id, double value)
    {
        _values[id] = value;
        const int whole = static_cast<int>(value);
        const double samples = _rate * value / 1000.0;

        if (id == tap_count)
            _multitap.count = whole;
        if (id == tap_span)
            _multitap.span = std::trunc(samples);
        if (id == tap_level)
            _multitap.level = value;
        if (id == tap_decay)
            _multitap.decay = value;
        // Two values for each of up to 50 taps: one for its place, one for its gain.
        if (id == tap_seed || id == seed_crossfade)
            _multitap.randoms = CloudsFX::ShaRandom::generate(seed(tap_seed), 100, _values[seed_crossfade]);
        if (id <= tap_decay || id == tap_seed || id == seed_crossfade)
            _multitap.update();

        if (id == input_diffuser_stages)
            _diffuser.stages_in_use = whole;
        if (id == input_diffuser_delay)
            _diffuser.set_base_delay(static_cast<int>(samples));
        if (id == input_diffuser_feedback)
            _diffuser.feedback = value;
        if (id == input_diffuser_mod_depth)
            _diffuser.set_depth(samples);
        if (id == input_diffuser_mod_rate)
            _diffuser.set_rate(value, _rate);
        if (id == input_diffuser_seed || id == seed_crossfade)
            _diffuser.reseed(seed(input_diffuser_seed), _values[seed_crossfade]);

        if (id == line_count)
            _lines_in_use = whole;
        // Three values for each of 12 lines: delay, depth and rate, in that order. They are heard
        // once `time_lines` has run.
        if (id == line_seed || id == seed_crossfade)
            _line_randoms = CloudsFX::ShaRandom::generate(seed(line_seed), 36, line_crossfade());

        for (auto& line : _lines)
        {
            if (id == line_diffuser_stages)
                line.diffuser.stages_in_use = whole;
            if (id == line_diffuser_delay)
                line.diffuser.set_base_delay(static_cast<int>(samples));
            if (id == line_diffuser_feedback)
                line.diffuser.feedback = value;
            if (id == line_diffuser_first)
                line.diffuser_first = value >= 0.5;
        }
    }

    void time_lines()
    {
        const int size = static_cast<int>(_values[line_size] / 1000.0 * _rate);

        for (int i = 0; i < 12; ++i)
        {
            auto& line = _lines[i];
            auto& modulator = line.delay.modulator;
            modulator.depth = (_line_randoms[12 + i] * 0.3 + 0.7) * (_values[line_mod_depth] / 1000.0 * _rate);
            modulator.rate = (_line_randoms[24 + i] * 0.3 + 0.7) * _values[line_mod_rate] / _rate;

            // The delay is `size` times 0.5 plus the random value: 0.25 and a size of 1000 give
            // 750. At least two samples more than the depth keep the read position behind the
            // write position at the lowest point of the swing.
            const double delay = std::max(modulator.depth + 2.0, (_line_randoms[i] + 0.5) * size);
            line.delay.delay = static_cast<int>(delay);
            // The gain per pass that brings the sound down by 60 dB in `line_decay` seconds: a
            // delay of 4800 samples at 48 kHz and a decay of 1 s give 10^-0.3, about 0.5.
            line.feedback = std::pow(10.0, -3.0 * delay / (_values[line_decay] * _rate));
            line.diffuser.set_depth(_values[line_diffuser_mod_depth] / 1000.0 * _rate);
            line.diffuser.set_rate(_values[line_diffuser_mod_rate], _rate);
        }
    }

    void seed_lines()
    {
        // The product is taken in 64 bits and then wrapped to 32, as it can exceed an `int`: 5
        // times 501000000 becomes -1789967296.
        for (std::int64_t k = 1; k <= 12; ++k)
            _lines[k - 1].diffuser.reseed(static_cast<std::int32_t>(k * seed(line_diffuser_seed)), line_crossfade());
    }

    // Silences the tail but keeps the settings, modulator phases and write positions, so what
    // follows is not the sound of a new channel.
    void clear()
    {
        std::ranges::fill(_multitap.buffer, 0.0);
        _diffuser.clear();
        for (auto& line : _lines)
        {
            std::ranges::fill(line.delay.buffer, 0.0);
            std::ranges::fill(line.ring, 0.0f);
            line.diffuser.clear();
            line.set_high_pass(_rate);
        }
    }

    void process(const float* input, float* output, int count)
    {
        _early.assign(input, input + count);
        // Input below about 3.2e-5 in magnitude counts as silence: 3e-5 squared is 9e-10 and
        // becomes 0, while 4e-5 passes.
        for (auto& sample : _early)
            sample = _multitap.tick(sample * sample < 1.0e-9 ? 0.0 : sample);
        _diffuser.process(_early);

        _late.assign(count, 0.0);
        // A line that is not in use stands still, with its old contents and phase, until it is
        // counted in again.
        for (int k = 0; k < _lines_in_use; ++k)
        {
            _lines[k].process(_early);
            for (int i = 0; i < count; ++i)
                _late[i] += _lines[k].tap[i];
        }

        // Four lines are scaled by a half. The count must be at least 1, as zero times infinity
        // would give NaN.
        const double scale = 1.0 / std::sqrt(_lines_in_use);
        for (int i = 0; i < count; ++i)
            output[i] =
                static_cast<float>(_late[i] * scale * _values[late_level] + _early[i] * _values[early_level]) * 0.5f;
    }

private:
    void size_buffers(int rate)
    {
        _rate = rate;
        _multitap.buffer.assign(rate, 0.0);
        _multitap.write = 0;
        for (auto& line : _lines)
        {
            line.delay.buffer.assign(2 * rate, 0.0);
            line.delay.write = 0;
            // A count of 8 makes the delay work out its read positions at the next sample. The old
            // ones could lie outside a smaller buffer.
            line.delay.modulator.counter = 8;
        }
    }

    [[nodiscard]] std::int32_t seed(Parameter id) const { return static_cast<std::int32_t>(_values[id]); }
    [[nodiscard]] double line_crossfade() const { return _is_right ? _values[seed_crossfade] : 0.0; }

    bool _is_right;
    int _rate = 0;
    int _lines_in_use = 12;
    CloudsFX::ParameterValues _values;
    plain::Multitap _multitap;
    plain::Diffuser _diffuser;
    std::array<plain::Line, 12> _lines;
    plain::Samples _line_randoms = CloudsFX::ShaRandom::generate(0, 36);
    plain::Samples _early;
    plain::Samples _late;
};

PlainReverb::PlainReverb(int sample_rate, std::uint32_t phase_seed)
{
    CloudsFX::StartPhases phases(phase_seed);
    // Both channels draw from one sequence of phases, so the left must be built first.
    _channels.emplace_back(sample_rate, false, phases);
    _channels.emplace_back(sample_rate, true, phases);
}

// Defined here because the vector can only destroy its channels where `Channel` is a complete
// type.
PlainReverb::~PlainReverb() = default;

void PlainReverb::set_sample_rate(int sample_rate)
{
    for (auto& channel : _channels)
        channel.set_sample_rate(sample_rate);
}

void PlainReverb::set_parameter(Parameter id, double raw)
{
    for (auto& channel : _channels)
        channel.set(id, CloudsFX::scale(id, raw));
}

void PlainReverb::set_parameter_and_refresh(Parameter id, double raw)
{
    set_parameter(id, raw);

    if (id == line_seed || id == seed_crossfade)
        refresh_lines();
    else if (id == line_size || id == line_decay || (id >= line_mod_depth && id <= line_diffuser_mod_rate))
        for (auto& channel : _channels)
            channel.time_lines();
}

void PlainReverb::refresh_lines()
{
    // The times come first: they scale the line diffusers' depths and rates by the random values
    // held before `seed_lines` draws new ones, so swapping the calls can change the sound.
    for (auto& channel : _channels)
    {
        channel.time_lines();
        channel.seed_lines();
    }
}

void PlainReverb::clear()
{
    for (auto& channel : _channels)
        channel.clear();
}

void PlainReverb::process(const float* input_left, const float* input_right, float* output_left, float* output_right,
                          int count)
{
    // An output may share the buffer of its own input, which the channel copies first, but
    // `output_left` must not overlap `input_right`, which is read after the left is written.
    _channels[0].process(input_left, output_left, count);
    _channels[1].process(input_right, output_right, count);
}
} // namespace zelk::test
