/*
 * Spreads echoes at random over a span and works out the gains that process, in the header, sums
 * them with. Each setter stores its value and lays out the taps anew from the same random numbers,
 * so the setters may come in any order.
 */
#include "reverb_engine/MultitapDiffuser.h"

#include "reverb_engine/ShaRandom.h"

#include <cmath>

namespace CloudsFX
{
MultitapDiffuser::MultitapDiffuser()
{
    // Fills the random numbers, which every later layout reads.
    set_seed(0, 0.0);
}

void MultitapDiffuser::resize(int longest_span_samples)
{
    _history.resize(std::max(longest_span_samples, max_tap_count) + block_samples);
}

void MultitapDiffuser::set_seed(std::int32_t seed, double crossfade)
{
    _randoms = ShaRandom::generate(seed, 2 * max_tap_count, crossfade);
    _place_taps();
}

void MultitapDiffuser::set_tap_count(int count) noexcept
{
    _tap_count = std::clamp(count, 1, max_tap_count);
    _place_taps();
}

void MultitapDiffuser::set_span(int samples) noexcept
{
    _span_samples = samples;
    _place_taps();
}

void MultitapDiffuser::set_level(double level) noexcept
{
    _level = level;
    _place_taps();
}

void MultitapDiffuser::set_decay(double decay) noexcept
{
    _decay = decay;
    _place_taps();
}

void MultitapDiffuser::_place_taps() noexcept
{
    _span_samples = std::max(_span_samples, _tap_count);

    // The added 0.1 keeps the smallest random number from closing a gap. With two taps, weights
    // 0.5 and 1.0 and a span of 300, tap 1 lands at 200.
    const auto gap_weight = [this](int tap) { return _randoms[tap] + 0.1; };
    double total_weight = 0.0;
    for (int tap = 0; tap < _tap_count; ++tap)
        total_weight += gap_weight(tap);

    const double samples_per_weight = _span_samples / total_weight;
    for (int tap = 1; tap < _tap_count; ++tap)
        _taps[tap].delay_samples =
            _taps[tap - 1].delay_samples + static_cast<int>(samples_per_weight * gap_weight(tap));

    // The extra sample keeps the divisor above 0 when there is a single tap.
    const int reach_samples = _taps[_tap_count - 1].delay_samples + 1;
    const double density_gain = _tap_count == max_tap_count ? 0.5 : 1.0;

    _taps[0].gain = 1.0 - _level;
    for (int tap = 1; tap < _tap_count; ++tap)
    {
        const double fade = std::pow(10.0, -2.0 * _decay * _taps[tap].delay_samples / reach_samples);
        _taps[tap].gain = fade * (2.0 * _randoms[_tap_count + tap] - 1.0) * density_gain * _level;
    }
}
} // namespace CloudsFX
