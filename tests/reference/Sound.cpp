/*
 * Makes test signals, plays them through an effect and measures the result. Both ways of playing
 * share one loop, which hands the effect successive blocks of a copy of the sound to change in
 * place. They differ only in how the next block length is chosen.
 */
#include "tests/reference/Sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace zelk::test
{
namespace
{
// `next_length` must give at least 1, or the loop would not advance. The last block is cut to what
// remains.
Sound play_in_blocks(Sound sound, const Effect& effect, const std::function<int()>& next_length)
{
    for (int start = 0; start < sound.frames();)
    {
        StereoBlock block { &sound.left[start], &sound.right[start], std::min(next_length(), sound.frames() - start) };
        effect(block, start);
        start += block.length();
    }
    return sound;
}
} // namespace

Sound Sound::silence(int frames)
{
    return { std::vector<float>(frames), std::vector<float>(frames) };
}

Sound Sound::impulse(int frames)
{
    auto sound = silence(frames);
    sound.left[0] = sound.right[0] = 1.0f;
    return sound;
}

Sound Sound::noise(int frames, std::uint32_t seed)
{
    std::mt19937 generator { seed };
    auto sound = silence(frames);
    // One generator runs on from left to right, so the channels differ. Its 32 bits map to -1 to
    // 1, with 2^31 at 0.
    for (auto* channel : { &sound.left, &sound.right })
        std::ranges::generate(*channel, [&] { return std::ldexp(static_cast<float>(generator()), -31) - 1.0f; });
    return sound;
}

float Sound::peak() const
{
    float largest = 0.0f;
    for (const auto* channel : { &left, &right })
        for (const float sample : *channel)
            largest = std::isnan(sample) ? sample : std::max(largest, std::abs(sample));
    return largest;
}

Sound play(Sound sound, const Effect& effect, int block_frames)
{
    return play_in_blocks(std::move(sound), effect, [=] { return block_frames; });
}

Sound play_in_uneven_blocks(Sound sound, const Effect& effect)
{
    // The default seed repeats the same lengths in every call.
    std::mt19937 generator;
    const auto next_length = [&]
    {
        const unsigned longest = generator() % 3 == 0 ? 9 : max_chunk_samples;
        return 1 + static_cast<int>(generator() % longest);
    };
    return play_in_blocks(std::move(sound), effect, next_length);
}

float largest_difference(const Sound& a, const Sound& b)
{
    auto difference = a;
    std::ranges::transform(a.left, b.left, difference.left.begin(), std::minus {});
    std::ranges::transform(a.right, b.right, difference.right.begin(), std::minus {});
    return difference.peak();
}

double energy_db(std::span<const float> samples)
{
    return 10.0 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0));
}

bool is_due(const StereoBlock& block, int start, int period)
{
    // With a period of 1000, a block of 20 frames from 990 gives 1 > 0 and is due.
    return (start + block.length() - 1) / period > std::max(start - 1, 0) / period;
}
} // namespace zelk::test
