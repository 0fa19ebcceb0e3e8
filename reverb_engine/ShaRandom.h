#pragma once

#include <cstdint>
#include <vector>

/// Random values in 0..1 that depend on their seed alone, so that the same seeds give the same room everywhere.
namespace CloudsFX::ShaRandom
{
[[nodiscard]] std::vector<double> generate(std::int64_t seed, int count);

/// Fades from the values of the seed (`crossfade` 0) to those of its bitwise complement (1).
[[nodiscard]] std::vector<double> generate(std::int64_t seed, int count, double crossfade);
} // namespace CloudsFX::ShaRandom
