#pragma once

#include <cstddef>

namespace zelk::test
{
/// Counts the heap calls that the constructing thread makes from then on. On Windows it sees only `new` and `delete`.
class HeapWatch
{
public:
    HeapWatch() noexcept;

    /// Allocations and releases together.
    [[nodiscard]] std::size_t calls() const noexcept;

    /// The sum of all allocations, whether they were released again or not.
    [[nodiscard]] std::size_t bytes_allocated() const noexcept;

private:
    std::size_t _calls_before;
    std::size_t _bytes_before;
};
} // namespace zelk::test
