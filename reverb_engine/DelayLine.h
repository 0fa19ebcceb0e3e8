#pragma once

#include "reverb_engine/AllpassDiffuser.h"
#include "reverb_engine/History.h"
#include "reverb_engine/Hp1.h"
#include "reverb_engine/ModulatedDelay.h"

#include <array>
#include <cstring>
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
        process_side_by_side(std::span<DelayLine, 1>(this, 1), input, sum, count);
    }

    /// As `process` on each line, with their parts side by side where their diffusers allow it. The lines' signals
    /// are added to `sum` in their order.
    template <std::size_t size>
    static void process_side_by_side(std::span<DelayLine, size> lines, const double* __restrict input,
                                     double* __restrict sum, int count) noexcept
    {
        if constexpr (size > 1)
            for (const DelayLine& line : lines.template last<size - 1>())
                if (line._diffuser_first != lines[0]._diffuser_first
                    || !line._diffuser.can_run_beside(lines[0]._diffuser)) [[unlikely]]
                {
                    for (DelayLine& alone : lines)
                        alone.process(input, sum, count);
                    return;
                }

        std::array<Block<double>, size> signals;
        std::array<double*, size> of;
        std::array<ModulatedDelay*, size> delays;
        std::array<AllpassDiffuser*, size> diffusers;
        for (std::size_t n = 0; n < size; ++n)
        {
            DelayLine& line = lines[n];
            // Both parts' modulators find their sine at hand once the input has come in.
            line._delay.prefetch_sine();
            line._diffuser.prefetch_sine();

            const float* returning = line._ring.read(ring_samples);
            for (int i = 0; i < count; ++i)
                signals[n][i] = input[i] - returning[i] * line._feedback;

            of[n] = signals[n].data();
            delays[n] = &line._delay;
            diffusers[n] = &line._diffuser;
        }

        const auto process_part = [&](bool diffuser)
        {
            if (diffuser)
                AllpassDiffuser::process_side_by_side(diffusers, of, count);
            else
                ModulatedDelay::process_side_by_side(delays, of, count);
        };
        const bool diffuser_first = lines[0]._diffuser_first;

        process_part(diffuser_first);
        for (const Block<double>& signal : signals)
            for (int i = 0; i < count; ++i)
                sum[i] += signal[i];

        process_part(!diffuser_first);
        for (std::size_t n = 0; n < size; ++n)
            for (int i = 0; i < count; ++i)
                lines[n]._result[i] = static_cast<float>(signals[n][i]);
    }

    /// Sends the results of `process` on their way back.
    static void feed_back(std::span<DelayLine> lines, int count) noexcept
    {
        // Each sample of a high-pass waits for the one before it, so several filters take turns to fill the wait:
        // four to a vector, and up to three vectors at once.
        if (lines.size() >= 12)
            _feed_back_by_quads<3>(lines.first<12>(), count);
        else if (lines.size() >= 8)
            _feed_back_by_quads<2>(lines.first<8>(), count);
        else if (lines.size() >= 4)
            _feed_back_by_quads<1>(lines.first<4>(), count);

        for (lines = lines.subspan(lines.size() / 4 * 4); !lines.empty(); lines = lines.subspan(1))
            _feed_back_interleaved(lines.first<1>(), count);
    }

private:
    /// The way back takes this long at any sample rate, and the feedback gain does not allow for it.
    /// So the real decay is much longer than the nominal one, and depends on the rate. That is part of the sound.
    static constexpr int ring_samples = 8192;

    /// Whole quads of samples go through the vectors, turned so that a vector holds one sample of four lines; the
    /// rest one by one.
    template <std::size_t quads>
    static void _feed_back_by_quads(std::span<DelayLine, 4 * quads> lines, int count) noexcept
    {
        using Floats = Hp1Quad::Floats;
        std::array<Hp1Quad, quads> high_passes;
        const auto high_passes_of = [&](std::size_t quad)
        {
            std::array<Hp1*, 4> of;
            for (std::size_t lane = 0; lane < 4; ++lane)
                of[lane] = &lines[4 * quad + lane]._high_pass;
            return of;
        };
        for (std::size_t quad = 0; quad < quads; ++quad)
            high_passes[quad].load(high_passes_of(quad));

        const auto windows = _ring_windows(lines);

        const int whole_quads = count / 4 * 4;
        for (int i = 0; i < whole_quads; i += 4)
        {
            std::array<std::array<Floats, 4>, quads> samples; // [quad][i]: four lines
            for (std::size_t quad = 0; quad < quads; ++quad)
            {
                std::array<Floats, 4> rows; // [line]: four samples
                for (std::size_t lane = 0; lane < 4; ++lane)
                    std::memcpy(&rows[lane], lines[4 * quad + lane]._result.data() + i, sizeof(Floats));
                samples[quad] = _turned(rows);
            }

            for (std::size_t sample = 0; sample < 4; ++sample)
                for (std::size_t quad = 0; quad < quads; ++quad)
                    samples[quad][sample] = high_passes[quad].process(samples[quad][sample]);

            for (std::size_t quad = 0; quad < quads; ++quad)
            {
                const auto rows = _turned(samples[quad]);
                for (std::size_t lane = 0; lane < 4; ++lane)
                    std::memcpy(windows[4 * quad + lane] + i, &rows[lane], sizeof(Floats));
            }
        }

        for (std::size_t quad = 0; quad < quads; ++quad)
            high_passes[quad].store(high_passes_of(quad));

        for (std::size_t line = 0; line < lines.size(); ++line)
        {
            for (int i = whole_quads; i < count; ++i)
                windows[line][i] = lines[line]._high_pass.process(lines[line]._result[i]);
            lines[line]._ring.commit(count);
        }
    }

    /// Where the lines' high-passes write: straight into their rings, to be committed afterwards.
    template <std::size_t size>
    static std::array<float*, size> _ring_windows(std::span<DelayLine, size> lines) noexcept
    {
        std::array<float*, size> windows;
        for (std::size_t line = 0; line < size; ++line)
            windows[line] = lines[line]._ring.window();
        return windows;
    }

    /// Rows become columns.
    static std::array<Hp1Quad::Floats, 4> _turned(const std::array<Hp1Quad::Floats, 4>& rows) noexcept
    {
        const auto low01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
        const auto high01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
        const auto low23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
        const auto high23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
        return { __builtin_shufflevector(low01, low23, 0, 1, 4, 5), __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
                 __builtin_shufflevector(high01, high23, 0, 1, 4, 5),
                 __builtin_shufflevector(high01, high23, 2, 3, 6, 7) };
    }

    template <std::size_t size>
    static void _feed_back_interleaved(std::span<DelayLine, size> lines, int count) noexcept
    {
        std::array<Hp1, size> high_passes; // local copies can stay in registers
        for (std::size_t line = 0; line < size; ++line)
            high_passes[line] = lines[line]._high_pass;

        const auto windows = _ring_windows(lines);

        for (int i = 0; i < count; ++i)
            for (std::size_t line = 0; line < size; ++line)
                windows[line][i] = high_passes[line].process(lines[line]._result[i]);

        for (std::size_t line = 0; line < size; ++line)
        {
            lines[line]._high_pass = high_passes[line];
            lines[line]._ring.commit(count);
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
