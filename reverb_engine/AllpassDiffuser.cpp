/*
 * Spreads one delay, one modulation depth and one modulation rate over a row of allpass stages,
 * each scaled by that stage's own random values. The seed fixes those values, and the setters
 * write to all stages, while get_delay counts only the first _stage_count.
 */
#include "reverb_engine/AllpassDiffuser.h"

#include "reverb_engine/Parameter.h"
#include "reverb_engine/ShaRandom.h"
#include "reverb_engine/StartPhases.h"

#include <cmath>

namespace CloudsFX
{
namespace
{
constexpr int default_delay_samples = 128;

// Where each stage finds its random values.
constexpr int delay_randoms = 0;
constexpr int depth_randoms = max_diffuser_stages;
constexpr int rate_randoms = 2 * max_diffuser_stages;
// One block of max_diffuser_stages for each of the three quantities; a fourth needs this raised,
// or its reads would run past the end.
constexpr int random_count = 3 * max_diffuser_stages;

// Maps 0 to 0.85, 0.5 to 1.0 and 1 to 1.15.
constexpr double mod_spread(double random)
{
    return random * 0.3 + 0.85;
}
} // namespace

AllpassDiffuser::AllpassDiffuser(int sample_rate, std::int32_t seed, StartPhases& phases)
    : _sample_rate(sample_rate),
      _delay_samples(default_delay_samples)
{
    for (int stage = 0; stage < max_diffuser_stages; ++stage)
        _stages.emplace_back(phases.next());

    // Needs the stages built above, because it ends in set_delay, which indexes them all.
    set_seed(seed, 0.0);
}

void AllpassDiffuser::set_sample_rate(int sample_rate) noexcept
{
    _sample_rate = sample_rate;
    // The stages hold the rate per sample, so the remembered rate in hertz is converted again.
    set_mod_rate(_mod_rate_hz);
}

void AllpassDiffuser::set_delay(int samples)
{
    _delay_samples = samples;
    // Room for the deepest modulation at the largest spread, 1.15, rounded up by the 1.
    const int max_depth = static_cast<int>(mod_spread(1.0) * max_mod_depth_ms / 1000.0 * _sample_rate) + 1;

    for (int stage = 0; stage < max_diffuser_stages; ++stage)
    {
        // A random of 0 gives a tenth of `samples`, 1 gives all: for 1000 samples, 0.5 gives 316.
        // A result cut down to 0 falls back to 128.
        const int delay = static_cast<int>(std::pow(10.0, _randoms[delay_randoms + stage]) * 0.1 * samples);
        _stages[stage].set_delay(delay > 0 ? delay : default_delay_samples, max_depth);
    }
}

void AllpassDiffuser::set_seed(std::int32_t seed, double crossfade)
{
    _randoms = ShaRandom::generate(seed, random_count, crossfade);
    set_delay(_delay_samples);
}

void AllpassDiffuser::set_mod_depth(double samples) noexcept
{
    for (int stage = 0; stage < max_diffuser_stages; ++stage)
        _stages[stage].set_depth(mod_spread(_randoms[depth_randoms + stage]) * samples);
}

void AllpassDiffuser::set_mod_rate(double hz) noexcept
{
    _mod_rate_hz = hz;
    for (int stage = 0; stage < max_diffuser_stages; ++stage)
        _stages[stage].set_rate(mod_spread(_randoms[rate_randoms + stage]) * hz / _sample_rate);
}

double AllpassDiffuser::get_delay() const noexcept
{
    double samples = 0.0;
    for (int stage = 0; stage < _stage_count; ++stage)
        samples += _stages[stage].get_delay();
    return samples;
}

std::size_t AllpassDiffuser::heap_bytes() const noexcept
{
    std::size_t bytes = CloudsFX::heap_bytes(_stages) + CloudsFX::heap_bytes(_randoms);
    for (const auto& stage : _stages)
        bytes += stage.heap_bytes();
    return bytes;
}

void AllpassDiffuser::clear() noexcept
{
    for (auto& stage : _stages)
        stage.clear();
}
} // namespace CloudsFX
