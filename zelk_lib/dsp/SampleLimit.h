#pragma once

#include "zelk_lib/core/Float4.h"

#include <cmath>
#include <limits>

namespace zelk
{
/// 60 dB above full scale. Anything louder is not sound but somebody's fault.
inline constexpr float max_sample_magnitude = 1024.0f;

/// False for NaN, for the infinities and for enormous values.
[[nodiscard]] inline bool is_within_limit(float sample) noexcept
{
    return std::abs(sample) <= max_sample_magnitude;
}

namespace detail
{
/// Whether `magnitude <= most` holds for the magnitude of every sample; false for NaN. Four at a time.
[[nodiscard]] inline bool all_magnitudes_up_to(const float* samples, int count, float most) noexcept
{
    Mask4 all_four = Mask4::all_set();
    int i = 0;
    for (; i + 4 <= count; i += 4)
        all_four = all_four & (abs(Float4::load(samples + i)) <= Float4 { most });

    bool all = all_four.all();
    for (; i < count; ++i)
        all = all && std::abs(samples[i]) <= most;
    return all;
}
} // namespace detail

/// Whether every sample `is_within_limit`.
[[nodiscard]] inline bool all_within_limit(const float* samples, int count) noexcept
{
    return detail::all_magnitudes_up_to(samples, count, max_sample_magnitude);
}

/// Whether every sample is finite.
[[nodiscard]] inline bool all_finite(const float* samples, int count) noexcept
{
    return detail::all_magnitudes_up_to(samples, count, std::numeric_limits<float>::max());
}

/// Replaces by 0 every sample that is subnormal or not within the limit.
inline void sanitise(float* samples, int count) noexcept
{
    // Normal and within the limit: a magnitude from the least normal number to the limit, which NaN never has.
    constexpr float least_normal = std::numeric_limits<float>::min();
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const auto block = Float4::load(samples + i);
        const auto magnitude = abs(block);
        (((magnitude >= Float4 { least_normal }) & (magnitude <= Float4 { max_sample_magnitude })) & block)
            .store(samples + i);
    }
    for (; i < count; ++i)
        samples[i] = std::isnormal(samples[i]) && is_within_limit(samples[i]) ? samples[i] : 0.0f;
}
} // namespace zelk
