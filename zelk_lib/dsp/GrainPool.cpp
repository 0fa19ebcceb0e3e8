#include "zelk_lib/dsp/GrainPool.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace zelk
{
namespace
{
/// How near a grain may come to the write index, in frames at each end, and still be played ahead of the recording.
/// This is a frame more than a read point can round by in a recording of up to `longest_recording` frames.
constexpr float play_ahead_margin = 4.0f;
constexpr int longest_recording = 1 << 24;

/// Four lanes, in each half of the vector.
template <typename Vector>
Vector load_repeated(const std::array<float, 4>& lanes) noexcept
{
    if constexpr (std::is_same_v<Vector, Float4>)
        return Float4::load(lanes.data());
    else
        return Vector::repeated(Float4::load(lanes.data()));
}

template <typename Vector>
Float4 lower_half(Vector lanes) noexcept
{
    if constexpr (std::is_same_v<Vector, Float4>)
        return lanes;
    else
        return lanes.low();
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
    CloudsFX::run_with(_instructions,
                       [&](auto instructions)
                       {
                           // Eight lanes fill a register only where AVX is on: there they play two samples at once.
                           constexpr bool narrowest = decltype(instructions)::value == CloudsFX::InstructionSet::sse2;
                           _play<std::conditional_t<narrowest, Float4, Float8>>(buffer, count, left, right);
                       });
}

template <typename Vector>
void GrainPool::_play(const GrainBuffer& buffer, int count, float* left, float* right) noexcept
{
    if (_size == 0)
    {
        std::fill_n(left, count, 0.0f);
        std::fill_n(right, count, 0.0f);
        return;
    }

    // The write index as it was after each sample's frame was recorded, in all lanes of that sample; after an odd
    // run, for the sample after it too.
    static_assert(longest_run % 2 == 0, "a run's last pair of samples, heard or not, lies within these arrays");
    alignas(32) std::array<float, longest_run * lanes> write_indexes;
    const int mask = buffer.length() - 1;
    for (int sample = 0; sample < (count + 1) / 2 * 2; ++sample)
    {
        const Float4 index = static_cast<float>((buffer.write_index() - count + 1 + sample) & mask);
        index.store(&write_indexes[static_cast<std::size_t>(sample * lanes)]);
    }

    Sums sums;
    for (int first = 0; first < _size; first += lanes)
        _play_quad<Vector>(_quads[static_cast<std::size_t>(first / lanes)], buffer, write_indexes.data(), count, sums,
                           first == 0);

    for (int sample = 0; sample < count; ++sample)
    {
        left[sample] = Float4::load(&sums.left[static_cast<std::size_t>(sample * lanes)]).sum();
        right[sample] = Float4::load(&sums.right[static_cast<std::size_t>(sample * lanes)]).sum();
    }
}

template <typename Vector>
void GrainPool::_play_quad(Quad& grains, const GrainBuffer& buffer, const float* write_indexes, int count, Sums& sums,
                           bool first) noexcept
{
    // One sample in each half of four lanes.
    constexpr int at_once = sizeof(Vector) / sizeof(Float4);
    static_assert(at_once == 1 || at_once == 2);
    using Mask = decltype(Vector {} < Vector {});

    const Vector length = static_cast<float>(buffer.length());
    const auto attack_step = load_repeated<Vector>(grains.attack_step);
    const auto release_step = load_repeated<Vector>(grains.release_step);
    const auto advance = load_repeated<Vector>(grains.advance);
    const auto left_gain = load_repeated<Vector>(grains.left_gain);
    const auto right_gain = load_repeated<Vector>(grains.right_gain);
    // The same in each half, between samples.
    auto phase = load_repeated<Vector>(grains.phase);
    auto delay = load_repeated<Vector>(grains.delay);
    Mask all_sounding = Mask::all_set();

    // Plays `at_once` samples from `sample` on, and keeps the first `heard` of them: the others are worked out, but
    // neither kept nor counted.
    const auto play_at_once = [&](int sample, int heard)
    {
        // The phase and the delay carry on from sample to sample, so they move on one sample at a time, alike in
        // both halves; then each half takes those of its own sample.
        const auto next_phase = [&](Vector now) { return now + select(now < 0.0f, attack_step, release_step); };
        const Vector now = phase;
        const Vector next = next_phase(now);
        const Vector next_delay = delay + advance;
        Vector before = now;
        Vector after = next;
        Vector delays = next_delay;
        phase = next;
        delay = next_delay;
        if constexpr (at_once == 2)
        {
            const Vector later = next_phase(next);
            const Vector later_delay = next_delay + advance;
            before = halves_of(now, next);
            after = halves_of(next, later);
            delays = halves_of(next_delay, later_delay);
            if (heard == 2)
            {
                phase = later;
                delay = later_delay;
            }
        }

        // A sample that is not heard never counts as finished.
        const Mask sounding = before < 1.0f;
        all_sounding = all_sounding & ((heard == at_once ? before : now) < 1.0f);
        const Vector envelope = sounding & fast_hann_pm1(after);

        const auto offset = static_cast<std::size_t>(sample * lanes);
        Vector position = Vector::load(write_indexes + offset) - delays;
        do
            position = position + ((position < 0.0f) & length);
        while ((position < 0.0f).any());

        const auto whole = position.truncated();
        const Vector fraction = position - Vector { whole };
        const auto [a, b, c, d] = buffer.two_frames(whole);
        const auto [left0, right0, left1, right1] = transposed(a, b, c, d);

        float* const left = &sums.left[offset];
        float* const right = &sums.right[offset];
        const Vector left_sum = first ? Vector { 0.0f } : Vector::load(left);
        const Vector right_sum = first ? Vector { 0.0f } : Vector::load(right);
        (left_sum + (left0 + (left1 - left0) * fraction) * envelope * left_gain).store(left);
        (right_sum + (right0 + (right1 - right0) * fraction) * envelope * right_gain).store(right);
    };

    int sample = 0;
    for (; sample + at_once <= count; sample += at_once)
        play_at_once(sample, at_once);
    if (sample < count) // one sample left over
        play_at_once(sample, 1);

    lower_half(phase).store(grains.phase.data());
    lower_half(delay).store(grains.delay.data());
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
