/*
 * Puts the two grain stages and the reverb through what they have in common as effects: the same
 * sound in place or not, bounded memory, and no heap use while running. A fixture builds, prepares
 * and sets up all three, and hands them out as a list of base pointers, so each check is written
 * once as a loop. Sound is tested stage by stage, while the heap test runs the stages as a chain
 * on one block, in list order.
 */
#include "zelk_lib/dsp/CloudsReverb.h"
#include "zelk_lib/dsp/GrainFx.h"

#include "tests/reference/Sound.h"
#include "tests/support/HeapWatch.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

/// Two grain stages and the reverb, with its lines as long as the product makes them.
struct Stages
{
    // Must match the number of pointers in all(): a larger count would leave null entries that the
    // loops then call through.
    static constexpr std::size_t count = 3;

    explicit Stages(double sample_rate)
    {
        for (auto* stage : all())
            stage->prepare(sample_rate);
        grains_a.set_params(typical_params);
        grains_b.set_params(typical_params);
    }

    // The pointers lead into this object, so they are good only while it lives and stays where it
    // is.
    [[nodiscard]] std::array<IFx*, count> all() { return { &grains_a, &grains_b, &reverb }; }

    /// Like the product's, but with grains that start close behind the input.
    static constexpr GrainFx::Params typical_params { 6.6f, 0.896f, 0.081f, 12.0f, -0.8f, 0.065f, 1.0f, 0.0f };

    GrainFx grains_a { 20, 10.0f, 1 };
    GrainFx grains_b { 20, 10.0f, 2 };
    CloudsReverb reverb { { .phase_seed = 1, .longest_line_ms = 34.0 } };
};

TEST(SoundStages, SoundTheSameWhetherTheyProcessInPlaceOrNot)
{
    const auto noise = Sound::noise(20000);
    for (std::size_t index = 0; index < Stages::count; ++index)
    {
        const auto play_through_stage = [&](bool in_place)
        {
            // New stages for each run, so both ways start from the same state and seeds, and an
            // exact match can be asked.
            Stages stages { 44100.0 };
            auto* stage = stages.all()[index];
            return play_in_uneven_blocks(noise,
                                         [&](StereoBlock& block, int)
                                         {
                                             if (in_place)
                                                 return stage->process(block, block, block.length());

                                             // The stage writes to a block of its own, and the
                                             // result is copied back because the sound is
                                             // collected from `block`.
                                             StereoBlock output { block.length() };
                                             stage->process(block, output, block.length());
                                             block.copy_from(output, block.length());
                                         });
        };

        const auto in_place = play_through_stage(true);
        EXPECT_GT(in_place.peak(), 0.1f) << "stage " << index;
        EXPECT_EQ(largest_difference(play_through_stage(false), in_place), 0.0f) << "stage " << index;
    }
}

TEST(SoundStages, HoldAtMostTwelveMebibytesAt48kHz)
{
    // Created before the stages, so that it counts what they allocate while they are built and
    // prepared.
    const HeapWatch heap;
    const Stages stages { 48000.0 };
    // The objects' own size is added because heap_bytes() is asked of the grain stages and the
    // reverb only for what lies outside them.
    const std::size_t held =
        sizeof(Stages) + stages.grains_a.heap_bytes() + stages.grains_b.heap_bytes() + stages.reverb.heap_bytes();

    EXPECT_LE(held, 12u << 20);
    // Keeps heap_bytes() honest from above: a stage that reports more than was allocated fails
    // here.
    EXPECT_GE(heap.bytes_allocated() + sizeof(Stages), held) << "held memory that was never allocated";
    EXPECT_GT(held, 8u << 20) << "the two grain recordings alone take 4 MiB each";
}

TEST(SoundStages, LeaveTheHeapAloneWhileTheyProcessAndReset)
{
    Stages stages { 48000.0 };
    const GrainFx::Params params[] = {
        Stages::typical_params,
        { 20.0f, 0.01f, 0.0f, -24.0f, 1.0f, 1.0f, 0.0f, 0.1f },
    };
    std::size_t heap_calls = 0;
    std::ignore = play_in_uneven_blocks(Sound::noise(60000),
                                        [&](StereoBlock& block, int start)
                                        {
                                            // Made anew in each block, so the player's own
                                            // allocations between blocks are not counted, while
                                            // set_params, reset and process are.
                                            const HeapWatch heap;
                                            // Changes every 7000 frames. A block that starts at
                                            // 22000 has step 3: the second parameter set, decay 0
                                            // and line count 1. As 2 and 3 share no factor, six
                                            // steps pair each parameter set with each decay.
                                            const int step = start / 7000;
                                            stages.grains_a.set_params(params[step % 2]);
                                            stages.reverb.inputs.decay = static_cast<float>(step % 3) / 2.0f;
                                            stages.reverb.inputs.line_count = static_cast<float>(step % 2);
                                            if (is_due(block, start, 25000))
                                                for (auto* stage : stages.all())
                                                    stage->reset();
                                            for (auto* stage : stages.all())
                                                stage->process(block, block, block.length());
                                            heap_calls += heap.calls();
                                        });
    // Checked once at the end, so that no assertion runs while the heap is being watched.
    EXPECT_EQ(heap_calls, 0u);
}
} // namespace
} // namespace zelk
