#pragma once

#include "zelk_lib/core/Float8.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zelk
{
/// The stereo recording that grains play from: a ring of interleaved frames, a power of two long.
/// Its first frame is repeated behind its end, so that any frame and the next are one load.
class GrainBuffer
{
public:
    /// Keeps the frames that still fit, and goes on recording at the first.
    void resize(int frames)
    {
        _samples.resize(channels * static_cast<std::size_t>(std::min(frames, length())));
        _samples.resize(channels * (static_cast<std::size_t>(frames) + 1));
        _samples.shrink_to_fit();
        _mask = frames - 1;
        _write_index = 0;
        _repeat_first_frame();
    }

    void clear() noexcept { std::ranges::fill(_samples, 0.0f); }

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _samples.capacity() * sizeof(float); }

    [[nodiscard]] int length() const noexcept { return _mask + 1; }

    /// Where the next frame goes.
    [[nodiscard]] int write_index() const noexcept { return _write_index; }

    /// Records `count` frames, none for a count below 1.
    void write(const float* left, const float* right, int count) noexcept
    {
        float* const samples = _samples.data();
        int index = _write_index;
        for (int i = 0; i < count; ++i)
        {
            samples[_offset_of(index)] = left[i];
            samples[_offset_of(index) + 1] = right[i];
            if (index == 0)
                _repeat_first_frame();

            index = (index + 1) & _mask;
        }
        _write_index = index;
    }

    /// For each of four frame indexes, taken modulo the length: left and right of that frame, then of the next.
    [[nodiscard]] std::array<Float4, 4> two_frames(Int4 indexes) const noexcept
    {
        const auto [a, b, c, d] = (indexes & _mask).to_array();
        return { _two_frames(a), _two_frames(b), _two_frames(c), _two_frames(d) };
    }

    /// The same for eight frame indexes, as two rows of four: row i holds those of index i, then of index i + 4.
    [[nodiscard]] std::array<Float8, 4> two_frames(Int8 indexes) const noexcept
    {
        const auto index = (indexes & _mask).to_array();
        const auto row = [&](std::size_t i) { return Float8 { _two_frames(index[i]), _two_frames(index[i + 4]) }; };
        return { row(0), row(1), row(2), row(3) };
    }

private:
    static constexpr std::size_t channels = 2;

    static std::size_t _offset_of(int frame) noexcept { return channels * static_cast<unsigned>(frame); }

    [[nodiscard]] Float4 _two_frames(int frame) const noexcept { return Float4::load(&_samples[_offset_of(frame)]); }

    void _repeat_first_frame() noexcept { std::copy_n(_samples.begin(), channels, _samples.end() - channels); }

    std::vector<float> _samples;
    int _mask = -1;
    int _write_index = 0;
};
} // namespace zelk
