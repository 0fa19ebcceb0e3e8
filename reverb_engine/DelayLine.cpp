/*
 * Builds, retunes and silences a recirculating line by passing each step on to its parts; the
 * sample loops stay in the header.
 */
#include "reverb_engine/DelayLine.h"

#include "reverb_engine/StartPhases.h"

namespace CloudsFX
{
namespace
{
constexpr std::int32_t first_diffuser_seed = 1;
} // namespace

DelayLine::DelayLine(int sample_rate, StartPhases& phases)
    : _delay(phases.next()),
      _diffuser(sample_rate, first_diffuser_seed, phases)
{
    _high_pass.set_sample_rate(sample_rate);
    _ring.resize(ring_samples);
}

void DelayLine::set_sample_rate(int sample_rate) noexcept
{
    _diffuser.set_sample_rate(sample_rate);
    _high_pass.set_sample_rate(sample_rate);
}

// `_result` keeps its old samples, since `process` overwrites them before `feed_back` reads them.
void DelayLine::clear() noexcept
{
    _delay.clear();
    _diffuser.clear();
    _high_pass.clear();
    _ring.clear();
}
} // namespace CloudsFX
