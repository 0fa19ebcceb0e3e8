// The figures in this file were worked out apart from the engine and from its plain form.

#include "reverb_engine/DelayLine.h"
#include "reverb_engine/Modulator.h"
#include "reverb_engine/RevCtrler.h"
#include "reverb_engine/ShaRandom.h"
#include "reverb_engine/StartPhases.h"
#include "tests/reference/Sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace CloudsFX
{
namespace
{
using enum Parameter;
using zelk::test::Sound;

/// The impulse response of the left channel at 48 kHz. What is not set is 0.
std::vector<float> response_with(const std::vector<std::pair<Parameter, double>>& settings, int frames)
{
    RevCtrler engine { 48000, {} };
    // Zeroing everything first makes each response depend only on the settings passed in, not on
    // the engine's defaults.
    for (int id = 0; id < parameter_count; ++id)
        engine.set_parameter(Parameter { id }, 0.0);
    for (const auto& [id, raw] : settings)
        engine.set_parameter(id, raw);
    // Line times and seeds that were set one by one take effect here.
    engine.refresh_lines();

    auto sound = Sound::impulse(frames);
    // The whole response is made in one call, in place.
    engine.process(sound.left.data(), sound.right.data(), sound.left.data(), sound.right.data(), frames);
    return sound.left;
}

// The comparison with zero is exact, so this suits responses made of pure delays, where the frames
// between echoes hold true zeros. The frames come out in rising order.
std::vector<int> echoes_in(const std::vector<float>& response)
{
    std::vector<int> frames;
    for (int frame = 0; frame < std::ssize(response); ++frame)
        if (response[frame] != 0.0f)
            frames.push_back(frame);
    return frames;
}

TEST(ShaRandom, GivesTheSameValuesEverywhere)
{
    // Seed, index and expected value. The negative seed is what 5 times 501000000 becomes when
    // wrapped to 32 bits, as happens to the diffuser seeds of the lines.
    const std::tuple<std::int64_t, int, double> cases[] = {
        { 1150000000, 0, 0.849001871 },  { 1150000000, 1, 0.034214204 },  { 1150000000, 2, 0.470157870 },
        { -1789967296, 0, 0.734721540 }, { -1789967296, 1, 0.157409204 }, { 1150000000, 35, 0.610864620 },
    };
    for (const auto& [seed, index, value] : cases)
    {
        // Taking the last of `index + 1` values also shows that a value does not depend on how
        // many are asked for.
        EXPECT_NEAR(ShaRandom::generate(seed, index + 1).back(), value, 1.0e-9) << seed << ", " << index;
        // A full crossfade from the complement of a seed must give the values of the seed itself,
        // since the complement of the complement is the seed.
        EXPECT_NEAR(ShaRandom::generate(~seed, index + 1, 1.0).back(), value, 1.0e-9) << seed << ", " << index;
    }
    EXPECT_TRUE(ShaRandom::generate(1, 0).empty());
}

TEST(ReverbParameters, ScaleToTheirWorkingValues)
{
    // The float `1.0f - 0.8f` falls just below 0.2 and must still give 34. A seed of 501 passes
    // although it lies above 1, whereas the last four cases go beyond what is valid: 7.0 is held
    // to the top of its range, -1.0 and NaN give the bottom, and an unknown parameter reads as 0.
    const std::tuple<Parameter, double, double> cases[] = {
        { tap_count, 0.5, 25 },
        { tap_count, 1.0, 50 },
        { tap_span, 0.7, 350 },
        { tap_level, 0.5, 0.0909 },
        { input_diffuser_stages, 0.5, 4 },
        { input_diffuser_delay, 0.25, 32 },
        { line_count, 1.0, 12 },
        { line_size, 1.0f - 0.8f, 34 },
        { line_size, 1.0, 1000 },
        { line_decay, 0.3f, 0.4667 },
        { line_decay, 1.0, 60 },
        { line_mod_depth, 0.25, 0.625 },
        { line_mod_rate, 0.25, 0.1092 },
        { line_diffuser_seed, 501, 501000000 },
        { late_level, 0.0, 0 },
        { line_diffuser_first, 0.4999, 0 },
        { line_diffuser_first, 0.5, 1 },

        { line_count, 7.0, 12 },
        { line_decay, -1.0, 0.05 },
        { line_decay, std::numeric_limits<double>::quiet_NaN(), 0.05 },
        { Parameter { parameter_count }, 1.0, 0 },
    };

    RevCtrler engine { 8000, {} };
    for (const auto& [id, raw, value] : cases)
    {
        engine.set_parameter(id, raw);
        EXPECT_NEAR(engine.get_scaled_value(id), value, 1.0e-4) << static_cast<int>(id) << " at " << raw;
    }
}

// Without feedback or modulation an allpass is a pure delay, so the parts can be heard one by one.
TEST(ReverbStructure, TapsAndInputDiffuserLieWhereTheSeedsPutThem)
{
    // Raw stage counts and the total delay of the stages they switch on, from one to four. The
    // stages are in series, so each adds its own delay to those before it.
    const std::pair<double, int> stages[] = {
        { 0.0, 1031 },
        { 0.2, 1031 + 706 },
        { 0.3, 1031 + 706 + 312 },
        { 0.5, 1031 + 706 + 312 + 425 },
    };
    for (const auto& [raw_stage_count, delay] : stages)
    {
        const auto echoes = echoes_in(response_with({ { early_level, 1.0 },
                                                      { tap_count, 0.5 },
                                                      { tap_span, 0.7 },
                                                      { tap_level, 0.5 },
                                                      { tap_seed, 1150 },
                                                      { input_diffuser_delay, 0.25 },
                                                      { input_diffuser_seed, 1890 },
                                                      { input_diffuser_stages, raw_stage_count } },
                                                    20000));
        // A raw tap count of 0.5 is 25 taps, and each must give an echo of its own. This has to
        // stop the test if it fails, as the loop below reads up to index 24.
        ASSERT_EQ(echoes.size(), 25u);
        // Tap 0 lies at the diffuser's delay itself. The last one, at 15547, is within the span of
        // 350 ms, which is 16800 samples at 48 kHz.
        for (const auto& [tap, frame] : { std::pair { 0, 0 }, { 1, 175 }, { 2, 921 }, { 3, 2229 }, { 24, 15547 } })
            EXPECT_EQ(echoes[tap], delay + frame) << "tap " << tap;
    }
}

TEST(ReverbStructure, LinesHaveTheDelaysOfTheirSeed)
{
    // The early sound alone shows the delay of the input diffuser, which comes before the lines
    // and so shifts all their echoes. `at` throws if there is no echo.
    const int start = echoes_in(response_with({ { early_level, 1.0 } }, 8000)).at(0);
    const auto response =
        response_with({ { late_level, 1.0 }, { line_count, 0.3 }, { line_size, 0.2 }, { line_seed, 337 } }, 8000);

    // In order of time, not of line number.
    EXPECT_EQ(echoes_in(response), (std::vector { start + 1146, start + 1998, start + 2272, start + 2444 }));
    // The four lines are scaled by 1/√4, and half of that is 0.25, which a float holds exactly.
    EXPECT_EQ(response[start + 1146], 0.25f) << "one of four lines, at the output gain of a half";
}

/// Two lines pass random blocks side by side, and twins of them one after the other: their sums must be the same to
/// the bit, in the cases where the rings of the two cannot take their turns together as well.
TEST(ReverbLines, SideBySideGiveTheSamplesOfOneAfterTheOther)
{
    // What is set differently from line to line. Delays and depth are in samples.
    struct Line
    {
        int delay;
        double depth;
        int stages;
        int diffuser_delay;
        bool diffuser_first;
    };
    struct Case
    {
        const char* what;
        Line first, second;
        int lead; ///< samples that the second line plays alone first, which put its runs out of step
    };
    // Each case after the first changes what two lines might share: the order of their parts,
    // their timing, the length of their delays, the limits of their swing or the number of their
    // stages. In the fifth, a depth of 45 exceeds the delay of 40.
    const Case cases[] = {
        { "in step", { 400, 30.0, 4, 200, true }, { 523, 41.0, 4, 300, true }, 0 },
        { "delay first", { 400, 30.0, 4, 200, false }, { 523, 41.0, 4, 300, false }, 0 },
        { "out of step", { 400, 30.0, 4, 200, true }, { 523, 41.0, 4, 300, true }, 5 },
        { "delays shorter than a run", { 5, 2.0, 2, 40, true }, { 3, 1.0, 2, 30, false }, 0 },
        { "a swing beyond its bounds", { 300, 20.0, 3, 30, true }, { 40, 45.0, 3, 20, true }, 0 },
        { "diffusers that differ", { 400, 30.0, 4, 200, true }, { 523, 41.0, 2, 300, true }, 0 },
    };

    // Both ways of playing run on the same instruction set, so their rounding can be compared bit
    // by bit.
    for (const auto& instructions : { InstructionSet::sse2, best_instruction_set() })
        for (const auto& [what, first, second, lead] : cases)
        {
            // The lines draw from one sequence, so the two swing at different phases.
            StartPhases phases { 7 };
            std::vector<DelayLine> beside;
            for (const Line& setting : { first, second })
            {
                // The reference is used only within this pass, because the next `emplace_back` may
                // move the lines.
                DelayLine& line = beside.emplace_back(48000, phases);
                // The 64 samples of room are more than the greatest depth among the cases, which
                // is 45.
                line.delay().resize(setting.delay + 64);
                line.delay().set_delay(setting.delay);
                line.delay().set_depth(setting.depth);
                line.delay().set_rate(1.0 / 3001.0);
                line.diffuser().set_stage_count(setting.stages);
                line.diffuser().set_delay(setting.diffuser_delay);
                line.diffuser().set_feedback(0.5);
                line.diffuser().set_mod_depth(3.0);
                line.diffuser().set_mod_rate(2.0);
                line.set_feedback(0.7);
                line.set_diffuser_first(setting.diffuser_first);
            }
            // Copied once everything is set, so that the twins start from the same state, phases
            // included.
            std::vector<DelayLine> alone = beside;

            std::mt19937 generator(11);
            Block<double> input;
            Block<double> sum_beside;
            Block<double> sum_alone;
            // Plays one block through both sets of lines. With `both` false, only the second line
            // of each set plays, so that it runs ahead of the first.
            const auto play = [&](int count, bool both)
            {
                for (int i = 0; i < count; ++i)
                    input[i] = std::uniform_real_distribution(-1.0, 1.0)(generator);
                // The lines add to the sums, which therefore have to start from zero in each
                // block.
                std::fill_n(sum_beside.data(), count, 0.0);
                std::fill_n(sum_alone.data(), count, 0.0);
                run_with<Fusing::on>(instructions,
                                     [&]
                                     {
                                         if (both)
                                             DelayLine::process_side_by_side(std::span(beside).first<2>(), input.data(),
                                                                             sum_beside.data(), count);
                                         else
                                             beside[1].process(input.data(), sum_beside.data(), count);
                                         for (auto& line : std::span(alone).last(both ? 2 : 1))
                                             line.process(input.data(), sum_alone.data(), count);
                                     });
                // Closes the loop for this block. It comes after all lines have played, and for
                // both sets alike, so that they enter the next block in the same state.
                DelayLine::feed_back(std::span(beside).last(both ? 2 : 1), count);
                DelayLine::feed_back(std::span(alone).last(both ? 2 : 1), count);
            };

            if (lead > 0)
                play(lead, false);
            for (int played = 0; played < 20000;)
            {
                // The lengths run from 1 to a full block, so blocks begin at many different points
                // of a modulator's step.
                const int count = 1 + static_cast<int>(generator() % block_samples);
                play(count, true);
                // Comparing the bytes is stricter than `==`, as it also tells 0.0 from -0.0. Only
                // the samples just played are compared.
                ASSERT_EQ(std::memcmp(sum_beside.data(), sum_alone.data(), count * sizeof(double)), 0)
                    << what << ", after " << played << " samples";
                played += count;
            }
        }
}

TEST(Modulator, LeavesOutItsBoundsOnlyWhereTheWholeSwingLiesWithinThem)
{
    struct Case
    {
        double centre, depth, longest;
        bool within;
    };
    // The swing runs from the centre minus the depth to the centre plus the depth, and has to stay
    // between one sample and the longest delay. 10 ± 9 reaches exactly 1 and 19, whereas 100 ± 50
    // reaches 150 and passes its limit of 140.
    const Case cases[] = {
        { 100.0, 40.3, 200.0, true },     // well within
        { 10.0, 9.0, 19.0, true },        // both ends of the swing on the bounds
        { 10.0, 12.0, 30.0, false },      // a depth beyond the centre, which `next` cuts to one sample short of it
        { 10.0, 10.0, 30.0, false },      // a depth that reaches the centre, likewise
        { 1000.7, 999.7, 2000.4, true },  // ends that reach the bounds as they are rounded
        { 10.0, 9.25, 30.0, false },      // below one sample
        { 100.0, 50.0, 140.0, false },    // beyond the longest
        { 1000.7, 999.8, 2000.4, false }, // a tenth below one sample
    };

    for (const auto& [centre, depth, longest, within] : cases)
    {
        const Modulator start { .phase = 0.3,
                                .cycles_per_sample = 1.0 / 7919.0,
                                .centre_samples = centre,
                                .depth_samples = depth,
                                .longest_samples = longest };
        EXPECT_EQ(start.swings_within_bounds(), within) << centre << " ± " << depth << " up to " << longest;
        // Where the swing leaves the bounds, the two forms of `next` may rightly differ, so there
        // is nothing to compare.
        if (!within)
            continue;

        // Over several cycles, every delay is the one that the bounds would have given.
        Modulator kept = start;
        // Both copies start from the same phase and take one step per run, so they stay level
        // throughout.
        Modulator unbounded = start;
        for (int run = 0; run < 10000; ++run)
        {
            const auto expected = kept.next();
            const auto delay = unbounded.next<false>();
            // Exact equality is asked for, not closeness, because the form without bounds has to
            // be able to replace the other without changing a sample.
            ASSERT_EQ(delay.whole, expected.whole) << centre << " ± " << depth << ", run " << run;
            ASSERT_EQ(delay.fraction, expected.fraction) << centre << " ± " << depth << ", run " << run;
        }
    }
}
} // namespace
} // namespace CloudsFX
