#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace zelk
{
/// A delay line: push a sample, then pop the one that was pushed `delay` samples before it.
/// Only the constructor allocates.
class RingBuffer
{
public:
    /// The capacity is rounded up to a power of two; delays from 0 to one less than that are possible.
    RingBuffer(int capacity, int delay_samples)
        : _storage(std::bit_ceil(static_cast<std::size_t>(std::max(capacity, 1)))),
          _mask { _storage.size() - 1 }
    {
        set_delay_samples(delay_samples);
    }

    void push(float sample) noexcept { _storage[_write_position++ & _mask] = sample; }
    [[nodiscard]] float pop() noexcept { return _storage[_read_position++ & _mask]; }

    void set_delay_samples(int samples) noexcept
    {
        _read_position = _write_position - static_cast<std::size_t>(samples);
    }

private:
    std::vector<float> _storage;
    std::size_t _mask;
    // Both run freely and wrap through the mask.
    std::size_t _write_position = 0;
    std::size_t _read_position = 0;
};
} // namespace zelk
