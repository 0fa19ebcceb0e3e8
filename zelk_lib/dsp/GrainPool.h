#pragma once

#include "zelk_lib/dsp/GrainBuffer.h"

#include <array>
#include <vector>

namespace zelk
{
/// One grain. The default is an idle one: it is silent, stands still and never ends.
struct Grain
{
    float phase = 0.0f;        ///< from -1 at the start through 0 at the peak to 1 at the end
    float attack_step = 0.0f;  ///< of the phase, per sample, up to the peak
    float release_step = 0.0f; ///< and from there on

    /// Samples behind the write index. Single precision makes old read points coarse; that is part of the sound.
    float delay = 0.0f;
    float advance = 0.0f; ///< of the delay, per sample; above 1, the grain plays backwards

    float left_gain = 0.0f;
    float right_gain = 0.0f;
};

/// The sounding grains, in a fixed number of slots. Four of them lie side by side and are played as one.
class GrainPool
{
public:
    struct Frame
    {
        float left;
        float right;
    };

    explicit GrainPool(int slot_count);

    [[nodiscard]] int size() const noexcept { return _size; }
    [[nodiscard]] bool is_full() const noexcept { return _size == _slot_count; }

    /// Needs a free slot.
    void add(const Grain& grain) noexcept { _put(_size++, grain); }
    void clear() noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _quads.capacity() * sizeof(Quad); }

    /// Frees slots, if a grain has been found finished since the last call. The last grain fills each gap, and is
    /// itself looked at only next time.
    void remove_finished() noexcept;

    /// Moves every grain on by one sample, and gives their sum.
    [[nodiscard]] Frame next_frame(const GrainBuffer& buffer) noexcept
    {
        const Float4 write_index = static_cast<float>(buffer.write_index());
        const Float4 length = static_cast<float>(buffer.length());
        Float4 left;
        Float4 right;

        for (int first = 0; first < _size; first += lanes)
        {
            auto& grains = _quads[first / lanes];
            const Float4 envelope = _next_envelope(grains);

            const Float4 delay = _load(grains.delay) + _load(grains.advance);
            delay.store(grains.delay.data());

            Float4 position = write_index - delay;
            do
                position = position + ((position < 0.0f) & length);
            while ((position < 0.0f).any());

            const Int4 whole = position.truncated();
            const Float4 fraction = position - Float4 { whole };
            const auto [a, b, c, d] = whole.to_array();
            const auto [left0, right0, left1, right1] =
                transposed(buffer.two_frames(a), buffer.two_frames(b), buffer.two_frames(c), buffer.two_frames(d));

            left = left + (left0 + (left1 - left0) * fraction) * envelope * _load(grains.left_gain);
            right = right + (right0 + (right1 - right0) * fraction) * envelope * _load(grains.right_gain);
        }

        return { left.sum(), right.sum() };
    }

private:
    static constexpr int lanes = 4;
    using Lanes = std::array<float, lanes>;

    /// Four grains, field by field.
    struct Quad
    {
        Lanes phase, attack_step, release_step, delay, advance, left_gain, right_gain;
    };

    static Float4 _load(const Lanes& values) noexcept { return Float4::load(values.data()); }

    /// 0 for the grains that have finished.
    Float4 _next_envelope(Quad& grains) noexcept
    {
        const Float4 before = _load(grains.phase);
        const Mask4 sounding = before < 1.0f;
        _found_finished |= !sounding.all();

        const Float4 step =
            ((before < 0.0f) & _load(grains.attack_step)) + ((before >= 0.0f) & _load(grains.release_step));
        const Float4 phase = before + step;
        phase.store(grains.phase.data());
        return sounding & fast_hann_pm1(phase);
    }

    [[nodiscard]] Grain _get(int slot) const noexcept;
    void _put(int slot, const Grain& grain) noexcept;

    std::vector<Quad> _quads; ///< idle beyond the first `_size` slots
    int _slot_count;
    int _size = 0;
    bool _found_finished = false;
};
} // namespace zelk
