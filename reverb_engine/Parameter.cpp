/*
 * Turns a raw control value into the number the engine works with. Most controls are first held to
 * 0..1 and then shaped by a straight line, a step or a table curve, while the seeds start from the
 * raw value itself.
 */
#include "reverb_engine/Parameter.h"

#include "reverb_engine/ValueTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace CloudsFX
{
namespace
{
double limit(double value, double lowest, double highest)
{
    // NaN fails the comparison and so becomes the lowest value; std::clamp would let it through.
    return value > lowest ? std::min(value, highest) : lowest;
}

double seed_from(double raw)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // The 0.001 lifts a product that rounding left just short: 122.9999999 still gives 123. The
    // limits make the result fit the later cast to a 32-bit integer.
    return limit(std::floor(1.0e6 * raw + 0.001), Limits::min(), Limits::max());
}
} // namespace

double scale(Parameter id, double raw) noexcept
{
    using enum Parameter;
    const double x = limit(raw, 0.0, 1.0);

    switch (id)
    {
        case tap_count: return 1.0 + std::trunc((max_tap_count - 1) * x);
        case tap_span: return std::trunc(max_tap_span_ms * x);
        // With 11.999 instead of 12, an x of 1 gives 12 lines and not 13; 0.5 gives 6.
        case line_count: return 1.0 + std::trunc(11.999 * x);
        case line_size: return std::trunc(980.0 * ValueTables::base_100(x) + 20.0);
        case line_decay: return 59.95 * ValueTables::base_1000(x) + 0.05;
        case line_diffuser_first: return x >= 0.5 ? 1.0 : 0.0;

        case input_diffuser_stages:
        case line_diffuser_stages: return 1.0 + std::trunc(7.999 * x);

        case input_diffuser_delay:
        case line_diffuser_delay: return std::trunc(90.0 * x + 10.0);

        case input_diffuser_mod_depth:
        case line_mod_depth:
        case line_diffuser_mod_depth: return max_mod_depth_ms * x;

        case input_diffuser_mod_rate:
        case line_mod_rate:
        case line_diffuser_mod_rate: return 5.0 * ValueTables::base_100(x);

        case tap_seed:
        case input_diffuser_seed:
        case line_seed:
        case line_diffuser_seed: return seed_from(raw);

        case tap_level:
        case spare_gain_1:
        case spare_gain_2:
        case early_level:
        case late_level: return ValueTables::base_100(x);

        case tap_decay:
        case input_diffuser_feedback:
        case line_diffuser_feedback:
        case seed_crossfade: return x;
    }
    return 0.0;
}
} // namespace CloudsFX
