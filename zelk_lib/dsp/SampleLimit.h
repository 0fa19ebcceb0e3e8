#pragma once

#include <cmath>

namespace zelk
{
/// 60 dB above full scale. Anything louder is not sound but somebody's fault.
inline constexpr float max_sample_magnitude = 1024.0f;

/// False for NaN, for the infinities and for enormous values.
[[nodiscard]] inline bool is_within_limit(float sample) noexcept
{
    return std::abs(sample) <= max_sample_magnitude;
}

/// Replaces by 0 every sample that is subnormal or not within the limit.
inline void sanitise(float* samples, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        samples[i] = std::isnormal(samples[i]) && is_within_limit(samples[i]) ? samples[i] : 0.0f;
}
} // namespace zelk
