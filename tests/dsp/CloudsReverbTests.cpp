/*
 * Runs the reverb on noise, mono sound, single samples and oversized blocks, and judges it by its
 * output, the log and the count of heap calls. One test plays it beside a reference that gets the
 * same inputs at the same block starts. The others use a helper that builds a new reverb per call,
 * so two calls differ only in their arguments and no tail rings over between them. The log and
 * heap checks share one test, because both depend on which oversized block came first.
 */
#include "zelk_lib/dsp/CloudsReverb.h"

#include "tests/reference/PlainClouds.h"
#include "tests/reference/Sound.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

Sound play_through_new(std::uint32_t seed, Sound sound, int block_frames = max_chunk_samples)
{
    CloudsReverb reverb { { .phase_seed = seed } };
    reverb.prepare(48000.0);
    return play(
        std::move(sound), [&](StereoBlock& block, int) { reverb.process(block, block, block.length()); }, block_frames);
}

TEST(CloudsReverb, MatchesItsPlainFormAcrossRatesInputsAndResets)
{
    // Both live outside the loop, so each rate after the first is prepared over the state that the
    // rate before it left behind.
    CloudsReverb shipped { { .phase_seed = 3, .longest_line_ms = 34.0 } };
    PlainClouds plain { 3 };

    for (const int rate : { 44100, 48000, 96000, 192000 })
    {
        const auto noise = Sound::noise(rate / 2 + 20000);
        const int reset_frame = noise.frames() - 9000;
        // Each input moves at a pace of its own; the density keeps the lines within the declared 34 ms.
        const auto inputs_at = [](int start)
        {
            // The first division is between whole numbers, so a value holds for `frames` frames
            // and then jumps. With step(7000, 3), a block that starts at 15000 gives 15000 / 7000
            // = 2, 2 % 3 = 2 and 2 / 2 = 1.0. `steps` must be at least 2, or the divisor is zero.
            const auto step = [start](int frames, int steps)
            { return static_cast<float>(start / frames % steps) / static_cast<float>(steps - 1); };
            return CloudsReverb::Inputs { .early_level = step(7000, 3),
                                          .line_count = 1.0f - 0.5f * step(11000, 2),
                                          .density = 0.8f + 0.15f * step(13000, 2),
                                          .decay = 1.0f - 0.7f * step(5000, 8) };
        };

        const auto run_shipped = [&](StereoBlock& block, int start)
        {
            if (is_due(block, start, reset_frame))
                shipped.reset();
            shipped.inputs = inputs_at(start);
            shipped.process(block, block, block.length());
        };
        const auto run_plain = [&](StereoBlock& block, int start)
        {
            if (is_due(block, start, reset_frame))
                plain.reset();
            const auto inputs = inputs_at(start);
            // Filled by position, so this order must stay that of the reference's own fields.
            plain.inputs = { inputs.early_level, inputs.line_count, inputs.density, inputs.decay };
            plain.process(block.left(), block.right(), block.length());
        };

        shipped.prepare(rate);
        plain.prepare(rate);
        const auto expected = play_in_uneven_blocks(noise, run_plain);
        // Two silent outputs would agree as well, so the reference has to be loud before the
        // comparison means anything.
        EXPECT_GT(expected.peak(), 0.5f) << rate;
        EXPECT_LE(largest_difference(play_in_uneven_blocks(noise, run_shipped), expected), 1.0e-6f) << rate;
    }
}

TEST(CloudsReverb, MakesMonoWideAndEveryInstanceDifferent)
{
    auto mono = Sound::noise(12000);
    mono.right = mono.left;

    const auto first = play_through_new(1, mono);
    // Comparing the output with its own channels swapped gives the largest gap between left and
    // right.
    EXPECT_GT(largest_difference(first, { first.right, first.left }), 0.1f);
    EXPECT_GT(largest_difference(first, play_through_new(2, mono)), 0.1f);
    EXPECT_EQ(largest_difference(first, play_through_new(1, mono)), 0.0f);
}

TEST(CloudsReverb, IgnoresInputBelowItsGate)
{
    // The gate lies between these two levels; the lower one must give exact zeros, not merely a
    // quiet tail.
    for (const auto& [level, heard] : { std::pair { 3.0e-5f, false }, { 4.0e-5f, true } })
    {
        auto sound = Sound::silence(5000);
        sound.left[0] = level;
        EXPECT_EQ(play_through_new(1, sound).peak() > 0.0f, heard) << level;
    }
}

// The only test that gives an oversized block: the report comes once in the life of the process.
TEST(CloudsReverb, ProcessesOversizedBlocksAndReportsOnlyTheFirst)
{
    const LogCapture log;
    const auto noise = Sound::noise(18000);

    const auto expected = play_through_new(1, noise, 8192);
    EXPECT_FALSE(log.has_errors());

    EXPECT_EQ(largest_difference(play_through_new(1, noise, 9000), expected), 0.0f);
    EXPECT_EQ(log.count("invalid buf size8192"), 1);

    CloudsReverb reverb { {} };
    reverb.prepare(48000.0);
    StereoBlock oversized { 9000 };
    // Watching starts after the reverb and the block have taken their memory. The 9000-frame run
    // above must come first, as it uses up the one report.
    const HeapWatch heap;
    reverb.process(oversized, oversized, oversized.length());
    EXPECT_EQ(heap.calls(), 0u) << "for a report after the first";
}
} // namespace
} // namespace zelk
