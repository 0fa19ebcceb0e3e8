/*
 * Checks that the reverb engine gives the samples of its plain form to within 1.0e-6. Each test
 * drives both through the same template with the same noise, settings and block lengths, so a
 * difference can only come from the engines themselves.
 */
#include "reverb_engine/RevCtrler.h"
#include "tests/reference/PlainReverb.h"
#include "tests/reference/Sound.h"

#include <gtest/gtest.h>

#include <random>

namespace CloudsFX
{
namespace
{
using enum Parameter;
using namespace zelk::test;

constexpr std::uint32_t phase_seed = 7;

/// Plays noise while first all parameters, and then every so often one, are set at random; clears the tail on the way.
/// With the extremes come the delays that are shorter than a run, and the depths that exceed their delay.
template <typename Engine>
Sound play_at_random(Engine& engine, int sample_rate)
{
    // Seeded by the rate alone, so each engine played at a rate gets the same settings at the same
    // blocks.
    std::mt19937 generator(sample_rate);
    const auto random_raw = [&]
    { return std::clamp(static_cast<double>(generator() % 1400) / 1000.0 - 0.2, 0.0, 1.0); };

    engine.set_sample_rate(sample_rate);
    for (int id = 0; id < parameter_count; ++id)
        engine.set_parameter(Parameter { id }, random_raw());
    // A full late level and short lines bring the feedback lines into the comparison from early
    // on.
    engine.set_parameter(late_level, 1.0);
    engine.set_parameter(line_size, 0.1);
    engine.refresh_lines();

    return play_in_uneven_blocks(
        Sound::noise(40000),
        [&](zelk::StereoBlock& block, int start)
        {
            if (is_due(block, start, 1000))
                engine.set_parameter_and_refresh(Parameter { start / 999 % parameter_count }, random_raw());
            if (is_due(block, start, 32000))
                engine.clear();
            engine.process(block.left(), block.right(), block.left(), block.right(), block.length());
        });
}

TEST(ReverbEngine, MatchesItsPlainFormWithAnyParametersOnEveryInstructionSet)
{
    PlainReverb plain { 44100, phase_seed };
    RevCtrler narrowest { 44100, { .phase_seed = phase_seed, .instructions = InstructionSet::sse2 } };
    RevCtrler widest { 44100, { .phase_seed = phase_seed } };

    // The engines go on from rate to rate with what they hold. The second 8000 covers setting a
    // rate that is already in use.
    for (const int rate : { 44100, 48000, 8000, 8000, 96000, 192000 })
    {
        const auto expected = play_at_random(plain, rate);
        // Two silent engines would also agree, so the sound has to be audible.
        EXPECT_GT(expected.peak(), 0.1f) << rate;
        EXPECT_LE(largest_difference(play_at_random(narrowest, rate), expected), 1.0e-6f) << rate;
        EXPECT_LE(largest_difference(play_at_random(widest, rate), expected), 1.0e-6f) << rate;
    }
}

template <typename Engine>
Sound play_with_deepest_modulation(Engine&& engine, double raw_line_size)
{
    for (int id = 0; id < parameter_count; ++id)
        engine.set_parameter(Parameter { id }, 1.0);
    // The shortest diffuser delays meet the greatest depths, which puts the modulation at its
    // limits.
    for (const auto id : { input_diffuser_delay, line_diffuser_delay })
        engine.set_parameter(id, 0.0);
    for (const auto id : { input_diffuser_feedback, line_diffuser_feedback })
        engine.set_parameter(id, 0.5);
    engine.set_parameter(line_size, raw_line_size);
    engine.refresh_lines();

    return play_in_uneven_blocks(
        Sound::noise(12000), [&](zelk::StereoBlock& block, int)
        { engine.process(block.left(), block.right(), block.left(), block.right(), block.length()); });
}

TEST(ReverbEngine, HoldsTheLinesToTheDeclaredSizeAndHasRoomForTheDeepestModulation)
{
    // A raw size of 0.2 stands for 34 ms. The engine is asked for its longest lines but declared
    // with room for 34 ms, so it must sound like the plain form at 0.2.
    const auto expected = play_with_deepest_modulation(PlainReverb { 8000, phase_seed }, 0.2);
    const auto actual =
        play_with_deepest_modulation(RevCtrler { 8000, { .phase_seed = phase_seed, .longest_line_ms = 34.0 } }, 1.0);
    EXPECT_LE(largest_difference(actual, expected), 1.0e-6f);
}
} // namespace
} // namespace CloudsFX
