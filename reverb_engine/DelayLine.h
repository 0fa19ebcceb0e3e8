#pragma once

#include "reverb_engine/AllpassDiffuser.h"
#include "reverb_engine/History.h"
#include "reverb_engine/Hp1.h"
#include "reverb_engine/ModulatedDelay.h"

#include <span>

namespace CloudsFX
{
/// One recirculating line of the late reverb: a diffuser and a delay, whose result returns through a high-pass and a
/// ring. For each block, call `process` on every line, then `feed_back` on all of them together.
class DelayLine
{
public:
    DelayLine(int sample_rate, StartPhases& phases);

    /// Also clears the high-pass.
    void set_sample_rate(int sample_rate) noexcept;

    void set_feedback(double gain) noexcept { _feedback = gain; }
    void set_diffuser_first(bool first) noexcept { _diffuser_first = first; }

    [[nodiscard]] ModulatedDelay& delay() noexcept { return _delay; }
    [[nodiscard]] AllpassDiffuser& diffuser() noexcept { return _diffuser; }

    /// How many times as long as its nominal decay time the line rings: the feedback gain allows for the delay alone,
    /// while a round also takes the diffuser and the way back.
    [[nodiscard]] double decay_stretch() const noexcept
    {
        return (_delay.get_delay() + _diffuser.get_delay() + ring_samples) / _delay.get_delay();
    }

    void clear() noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept
    {
        return _delay.heap_bytes() + _diffuser.heap_bytes() + _ring.heap_bytes();
    }

    /// Adds to `sum` the signal between the line's two parts.
    void process(const double* __restrict input, double* __restrict sum, int count) noexcept
    {
        Block<double> signal;

        const float* returning = _ring.read(ring_samples);
        for (int i = 0; i < count; ++i)
            signal[i] = input[i] - returning[i] * _feedback;

        _process_part(_diffuser_first, signal.data(), count);
        for (int i = 0; i < count; ++i)
            sum[i] += signal[i];

        _process_part(!_diffuser_first, signal.data(), count);
        for (int i = 0; i < count; ++i)
            _result[i] = static_cast<float>(signal[i]);
    }

    /// Sends the results of `process` on their way back.
    static void feed_back(std::span<DelayLine> lines, int count) noexcept
    {
        // Each sample of a high-pass waits for the one before it, so several filters take turns to fill the wait.
        constexpr std::size_t group = 6;

        for (; lines.size() >= group; lines = lines.subspan(group))
            _feed_back_interleaved(lines.first<group>(), count);
        for (; !lines.empty(); lines = lines.subspan(1))
            _feed_back_interleaved(lines.first<1>(), count);
    }

private:
    /// The way back takes this long at any sample rate, and the feedback gain does not allow for it.
    /// So the real decay is much longer than the nominal one, and depends on the rate. That is part of the sound.
    static constexpr int ring_samples = 8192;

    void _process_part(bool diffuser, double* samples, int count) noexcept
    {
        if (diffuser)
            _diffuser.process(samples, count);
        else
            _delay.process(samples, count);
    }

    template <std::size_t size>
    static void _feed_back_interleaved(std::span<DelayLine, size> lines, int count) noexcept
    {
        std::array<Hp1, size> high_passes; // local copies can stay in registers
        for (std::size_t line = 0; line < size; ++line)
            high_passes[line] = lines[line]._high_pass;

        for (int i = 0; i < count; ++i)
            for (std::size_t line = 0; line < size; ++line)
                lines[line]._result[i] = high_passes[line].process(lines[line]._result[i]);

        for (std::size_t line = 0; line < size; ++line)
        {
            lines[line]._high_pass = high_passes[line];
            lines[line]._ring.write(lines[line]._result.data(), count);
        }
    }

    Block<float> _result {};
    ModulatedDelay _delay;
    AllpassDiffuser _diffuser;
    Hp1 _high_pass;
    History<float> _ring;
    double _feedback = 0.0;
    bool _diffuser_first = true;
};
} // namespace CloudsFX
