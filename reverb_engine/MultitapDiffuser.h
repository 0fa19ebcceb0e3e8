#pragma once

#include "reverb_engine/History.h"
#include "reverb_engine/Parameter.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace CloudsFX
{
/// The first reflections: the direct signal, and echoes of random spacing and gain that fade over a span.
class MultitapDiffuser
{
public:
    MultitapDiffuser();

    /// Makes room for spans up to `longest_span_samples`, and fills it with silence.
    void resize(int longest_span_samples);

    /// Allocates.
    void set_seed(std::int32_t seed, double crossfade);

    void set_tap_count(int count) noexcept;
    void set_span(int samples) noexcept;
    void set_level(double level) noexcept;
    void set_decay(double decay) noexcept;

    void clear() noexcept { _history.clear(); }

    [[nodiscard]] std::size_t heap_bytes() const noexcept
    {
        return _history.heap_bytes() + CloudsFX::heap_bytes(_randoms);
    }

    void process(double* samples, int count) noexcept
    {
        _history.write(samples, count);

        Echoes echoes;
        for (int tap = 0; tap < _tap_count; ++tap)
            echoes[tap] = _history.read(count + _taps[tap].delay_samples);

        int start = 0;
        for (; start + stretch_samples <= count; start += stretch_samples)
            _sum_echoes<stretch_samples>(echoes, start, samples);
        for (; start < count; ++start)
            _sum_echoes<1>(echoes, start, samples);
    }

private:
    struct Tap
    {
        int delay_samples = 0;
        double gain = 0.0;
    };

    using Echoes = std::array<const double*, max_tap_count>;

    /// As many sums as stay in registers while all taps are added to them.
    static constexpr int stretch_samples = 16;

    /// Four samples in a vector of the compiler's own, which it maps onto the registers it is allowed. Written so,
    /// since in a plain loop over samples and taps it would rather have gathered four taps than loaded four samples.
    using Quad = double __attribute__((vector_size(4 * sizeof(double))));

    template <int count>
    void _sum_echoes(const Echoes& echoes, int start, double* output) const noexcept
    {
        if constexpr (count % 4 == 0)
        {
            std::array<Quad, count / 4> sums {};
            for (int tap = 0; tap < _tap_count; ++tap)
            {
                for (int quad = 0; quad < count / 4; ++quad)
                {
                    Quad echo;
                    std::memcpy(&echo, echoes[tap] + start + 4 * quad, sizeof echo);
                    sums[quad] += echo * _taps[tap].gain;
                }
            }
            std::memcpy(output + start, sums.data(), sizeof sums);
        }
        else
        {
            std::array<double, count> sums {};
            for (int tap = 0; tap < _tap_count; ++tap)
                for (int i = 0; i < count; ++i)
                    sums[i] += echoes[tap][start + i] * _taps[tap].gain;

            std::ranges::copy(sums, output + start);
        }
    }

    void _place_taps() noexcept;

    History<double> _history;
    std::array<Tap, max_tap_count> _taps {};
    std::vector<double> _randoms;
    int _tap_count = 1;
    int _span_samples = 1;
    double _level = 1.0;
    double _decay = 0.0;
};
} // namespace CloudsFX
