#pragma once

#include "zelk_lib/dsp/StereoBlock.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zelk::test
{
/// A stretch of stereo sound, to be played through an effect and measured.
struct Sound
{
    [[nodiscard]] static Sound silence(int frames);
    [[nodiscard]] static Sound impulse(int frames);

    /// White, at full scale, and different on the two channels.
    [[nodiscard]] static Sound noise(int frames, std::uint32_t seed = 1);

    [[nodiscard]] int frames() const { return static_cast<int>(left.size()); }

    /// The largest magnitude; NaN if there is a NaN.
    [[nodiscard]] float peak() const;

    bool operator==(const Sound&) const = default;

    std::vector<float> left;
    std::vector<float> right;
};

/// Processes a block in place. `start` is the block's place in the whole sound.
using Effect = std::function<void(StereoBlock& block, int start)>;

[[nodiscard]] Sound play(Sound sound, const Effect& effect, int block_frames = max_chunk_samples);

/// In blocks of 1 to 256 frames, of lengths that change from call to call, and are the same for every sound.
[[nodiscard]] Sound play_in_uneven_blocks(Sound sound, const Effect& effect);

[[nodiscard]] float largest_difference(const Sound& a, const Sound& b);

/// 10 log10 of the sum of squares.
[[nodiscard]] double energy_db(std::span<const float> samples);

/// Whether the block that begins at `start` holds a frame whose number is a multiple of `period`, but not frame 0.
[[nodiscard]] bool is_due(const StereoBlock& block, int start, int period);
} // namespace zelk::test
