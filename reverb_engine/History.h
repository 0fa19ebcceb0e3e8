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

    /// Up to a block of samples.
    void write(const Sample* samples, int count) noexcept
    {
        std::copy_n(samples, count, window());
        commit(count);
    }

    /// Where the next samples go, up to a block of them, to be written in place and then passed to `commit`.
    [[nodiscard]] Sample* window() noexcept { return _samples.data() + _head; }

    /// Takes in the first `count` samples of the window.
    void commit(int count) noexcept
    {
        // The window runs on past the end into the repeated first block, whose samples belong at the start as well;
        // and what went into the first block is repeated behind the end.
        Sample* const samples = _samples.data();
        const int past_end = _head + count - _length;
        if (past_end > 0)
            std::copy_n(samples + _length, past_end, samples);
        if (_head < block_samples)
            std::copy_n(samples + _head, std::min(count, block_samples - _head), samples + _length + _head);

        _head = past_end >= 0 ? past_end : _head + count;
    }

private:
    std::vector<Sample> _samples;
    int _length = 0;
    int _head = 0;
};
} // namespace CloudsFX
