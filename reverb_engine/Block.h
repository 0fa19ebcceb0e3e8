#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace CloudsFX
{
/// The most samples that a channel and its building blocks take at once: their work arrays stay in the nearest cache.
inline constexpr int block_samples = 256;

template <typename Sample>
struct alignas(32) Block : std::array<Sample, block_samples>
{
};

/// The memory that `values` holds on the heap.
template <typename Value>
[[nodiscard]] std::size_t heap_bytes(const std::vector<Value>& values) noexcept
{
    return values.capacity() * sizeof(Value);
}
} // namespace CloudsFX
