#pragma once

#include "reverb_engine/Block.h"

#include <algorithm>
#include <vector>

namespace CloudsFX
{
/// The recent past of a signal, written and read a block at a time.
/// It is a ring whose first block is repeated behind its end, so that a read never has to wrap.
template <typename Sample>
class History
{
public:
    /// Makes room for `length` samples, a block at least, all silent.
    void resize(int length)
    {
        _length = std::max(length, block_samples);
        _samples = std::vector<Sample>(_length + block_samples);
        _head = 0;
    }

    void clear() noexcept { std::ranges::fill(_samples, Sample {}); }

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return CloudsFX::heap_bytes(_samples); }

    /// The sample `age` before the next one to be written (1 is the newest), followed by the later ones.
    [[nodiscard]] const Sample* read(int age) const noexcept
    {
        return _samples.data() + (_head >= age ? _head - age : _head - age + _length);
    }

    void write(const Sample* samples, int count) noexcept
    {
        const int before_end = std::min(count, _length - _head);
        _write_without_wrap(samples, before_end);
        _write_without_wrap(samples + before_end, count - before_end);
    }

private:
    void _write_without_wrap(const Sample* samples, int count) noexcept
    {
        std::copy_n(samples, count, _samples.data() + _head);
        if (_head < block_samples)
            std::copy_n(samples, std::min(count, block_samples - _head), _samples.data() + _length + _head);

        _head = _head + count == _length ? 0 : _head + count;
    }

    std::vector<Sample> _samples;
    int _length = 0;
    int _head = 0;
};
} // namespace CloudsFX
