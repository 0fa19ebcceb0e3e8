#pragma once

#include "reverb_engine/InstructionSet.h"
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
    /// Plays on `instructions`, which give the same samples.
    GrainPool(int slot_count, CloudsFX::InstructionSet instructions);

    [[nodiscard]] int size() const noexcept { return _size; }
    [[nodiscard]] bool is_full() const noexcept { return _size == _slot_count; }

    /// Needs a free slot.
    void add(const Grain& grain) noexcept { _put(_size++, grain); }
    void clear() noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return _quads.capacity() * sizeof(Quad); }

    /// Frees slots, if a grain has been found finished since the last call. The last grain fills each gap, and is
    /// itself looked at only next time.
    void remove_finished() noexcept;

    /// The most samples that `play` takes at once.
    static constexpr int longest_run = 32;

    /// Whether the grains may play the next `count` samples (2 to `longest_run`) from a recording that holds the
    /// frames of all of them, when it holds only the first: whether no sounding grain comes so near the write index
    /// that it would read one of the later frames before it is recorded, or the old frame in its place.
    [[nodiscard]] bool may_play_ahead(const GrainBuffer& buffer, int count) const noexcept;

    /// Moves every grain on by `count` samples (1 to `longest_run`), which `buffer` has just recorded, and gives
    /// their sums. Each sample reads the recording as it was once that sample's frame was in, so for more than one
    /// sample, ask `may_play_ahead` first.
    void play(const GrainBuffer& buffer, int count, float* left, float* right) noexcept;

private:
    static constexpr int lanes = 4;
    using Lanes = std::array<float, lanes>;

    /// Four grains, field by field.
    struct Quad
    {
        Lanes phase, attack_step, release_step, delay, advance, left_gain, right_gain;
    };

    static Float4 _load(const Lanes& values) noexcept { return Float4::load(values.data()); }

    /// For each sample of a run, lane by lane, until the lanes are added up. The first quad starts them.
    struct Sums
    {
        alignas(32) std::array<float, longest_run * lanes> left, right;
    };

    /// `play` on the instructions that it runs with, in vectors of one or two samples of four lanes.
    template <typename Vector>
    void _play(const GrainBuffer& buffer, int count, float* left, float* right) noexcept;
    template <typename Vector>
    void _play_quad(Quad& grains, const GrainBuffer& buffer, const float* write_indexes, int count, Sums& sums,
                    bool first) noexcept;

    [[nodiscard]] Grain _get(int slot) const noexcept;
    void _put(int slot, const Grain& grain) noexcept;

    std::vector<Quad> _quads; ///< idle beyond the first `_size` slots
    int _slot_count;
    CloudsFX::InstructionSet _instructions;
    int _size = 0;
    bool _found_finished = false;
};
} // namespace zelk
