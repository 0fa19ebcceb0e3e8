#include "zelk_lib/dsp/GrainPool.h"

#include <algorithm>
#include <utility>

namespace zelk
{
namespace
{
/// How near a grain may come to the write index, in frames at each end, and still be played ahead of the recording.
/// This is a frame more than a read point can round by in a recording of up to `longest_recording` frames.
constexpr float play_ahead_margin = 4.0f;
constexpr int longest_recording = 1 << 24;

/// Moves each phase on by a sample and gives the envelope there: 0 for a grain whose phase had already reached 1.
Float4 next_envelope(Float4& phase, Float4 attack_step, Float4 release_step, Mask4& all_sounding) noexcept
{
    const Float4 before = phase;
    const Mask4 sounding = before < 1.0f;
    all_sounding = all_sounding & sounding;

    phase = before + select(before < 0.0f, attack_step, release_step);
    return sounding & fast_hann_pm1(phase);
}
} // namespace

GrainPool::GrainPool(int slot_count, CloudsFX::InstructionSet instructions)
    : _quads((slot_count + lanes - 1) / lanes),
      _slot_count { slot_count },
      _instructions { instructions }
{
}

void GrainPool::clear() noexcept
{
    while (_size > 0)
        _put(--_size, Grain {});
}

void GrainPool::remove_finished() noexcept
{
    if (!std::exchange(_found_finished, false))
        return;

    for (int slot = 0; slot < _size; ++slot)
    {
        if (const bool sounding = _get(slot).phase < 1.0f; !sounding)
        {
            _put(slot, _get(--_size));
            _put(_size, Grain {});
        }
    }
}

bool GrainPool::may_play_ahead(const GrainBuffer& buffer, int count) const noexcept
{
    if (buffer.length() > longest_recording)
        return false;

    // A grain's delay moves the same way at every sample, so its first and last delays bound the others. The frames
    // recorded after a sample lie just behind the oldest, from the write index on: a grain that keeps its delay
    // between the margin and the length less the run and the margin reads none of them.
    const Float4 nearest = play_ahead_margin;
    const Float4 furthest = static_cast<float>(buffer.length() - count) - play_ahead_margin;
    const Float4 lane_slots { 0.0f, 1.0f, 2.0f, 3.0f };

    for (int first = 0; first < _size; first += lanes)
    {
        const auto& grains = _quads[static_cast<std::size_t>(first / lanes)];
        const Float4 advance = _load(grains.advance);
        const Float4 next = _load(grains.delay) + advance;
        Float4 last = next;
        for (int sample = 1; sample < count; ++sample)
            last = last + advance;

        // Idle and finished lanes add nothing: what they read does not matter.
        const Mask4 sounding = (lane_slots < static_cast<float>(_size - first)) & (_load(grains.phase) < 1.0f);
        const Mask4 too_near = (min(next, last) < nearest) | (max(next, last) > furthest);
        if ((sounding & too_near).any())
            return false;
    }
    return true;
}

void GrainPool::play(const GrainBuffer& buffer, int count, float* left, float* right) noexcept
{
    CloudsFX::run_with(_instructions, [&] { _play(buffer, count, left, right); });
}

void GrainPool::_play(const GrainBuffer& buffer, int count, float* left, float* right) noexcept
{
    if (_size == 0)
    {
        std::fill_n(left, count, 0.0f);
        std::fill_n(right, count, 0.0f);
        return;
    }

    // The write index as it was after each sample's frame was recorded.
    std::array<float, longest_run> write_indexes;
    const int mask = buffer.length() - 1;
    for (int sample = 0; sample < count; ++sample)
        write_indexes[static_cast<std::size_t>(sample)] =
            static_cast<float>((buffer.write_index() - count + 1 + sample) & mask);

    Sums sums;
    for (int first = 0; first < _size; first += lanes)
        _play_quad(_quads[static_cast<std::size_t>(first / lanes)], buffer, write_indexes.data(), count, sums,
                   first == 0);

    for (int sample = 0; sample < count; ++sample)
    {
        left[sample] = Float4::load(&sums.left[static_cast<std::size_t>(sample * lanes)]).sum();
        right[sample] = Float4::load(&sums.right[static_cast<std::size_t>(sample * lanes)]).sum();
    }
}

void GrainPool::_play_quad(Quad& grains, const GrainBuffer& buffer, const float* write_indexes, int count, Sums& sums,
                           bool first) noexcept
{
    const Float4 length = static_cast<float>(buffer.length());
    const Float4 attack_step = _load(grains.attack_step);
    const Float4 release_step = _load(grains.release_step);
    const Float4 advance = _load(grains.advance);
    const Float4 left_gain = _load(grains.left_gain);
    const Float4 right_gain = _load(grains.right_gain);
    Float4 phase = _load(grains.phase);
    Float4 delay = _load(grains.delay);
    Mask4 all_sounding = Mask4::all_set();

    for (int sample = 0; sample < count; ++sample)
    {
        const Float4 envelope = next_envelope(phase, attack_step, release_step, all_sounding);

        delay = delay + advance;
        Float4 position = write_indexes[sample] - delay;
        do
            position = position + ((position < 0.0f) & length);
        while ((position < 0.0f).any());

        const Int4 whole = position.truncated();
        const Float4 fraction = position - Float4 { whole };
        const auto [a, b, c, d] = buffer.two_frames(whole);
        const auto [left0, right0, left1, right1] = transposed(a, b, c, d);

        float* const left = &sums.left[static_cast<std::size_t>(sample * lanes)];
        float* const right = &sums.right[static_cast<std::size_t>(sample * lanes)];
        const Float4 left_sum = first ? Float4 { 0.0f } : Float4::load(left);
        const Float4 right_sum = first ? Float4 { 0.0f } : Float4::load(right);
        (left_sum + (left0 + (left1 - left0) * fraction) * envelope * left_gain).store(left);
        (right_sum + (right0 + (right1 - right0) * fraction) * envelope * right_gain).store(right);
    }

    phase.store(grains.phase.data());
    delay.store(grains.delay.data());
    _found_finished |= !all_sounding.all();
}

Grain GrainPool::_get(int slot) const noexcept
{
    const auto& quad = _quads[slot / lanes];
    const int lane = slot % lanes;

    return { .phase = quad.phase[lane],
             .attack_step = quad.attack_step[lane],
             .release_step = quad.release_step[lane],
             .delay = quad.delay[lane],
             .advance = quad.advance[lane],
             .left_gain = quad.left_gain[lane],
             .right_gain = quad.right_gain[lane] };
}

void GrainPool::_put(int slot, const Grain& grain) noexcept
{
    auto& quad = _quads[slot / lanes];
    const int lane = slot % lanes;

    quad.phase[lane] = grain.phase;
    quad.attack_step[lane] = grain.attack_step;
    quad.release_step[lane] = grain.release_step;
    quad.delay[lane] = grain.delay;
    quad.advance[lane] = grain.advance;
    quad.left_gain[lane] = grain.left_gain;
    quad.right_gain[lane] = grain.right_gain;
}
} // namespace zelk
