#pragma once

#include <array>

namespace CloudsFX
{
/// The most samples that a channel and its building blocks take at once: their work arrays stay in the nearest cache.
inline constexpr int block_samples = 256;

template <typename Sample>
struct alignas(32) Block : std::array<Sample, block_samples>
{
};
} // namespace CloudsFX
