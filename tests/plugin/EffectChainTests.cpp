/*
 * Plays generated sound through the effect chain and holds the result against a plain reference
 * form, fixed figures or a second run of the chain. Chain joins a TheVornFx with the dials that it
 * reads through a callback, so a test changes the sound by writing to the dials between blocks.
 * The shared seed makes separate instances repeatable, which the exact comparisons depend on.
 */
#include "plugin/TheVornFx.h"

#include "plugin/ProductParams.h"
#include "tests/reference/PlainChain.h"
#include "tests/reference/Sound.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/ParamRig.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

constexpr std::uint32_t seed = 11;
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr Dials all_engaged {
    .glitt = 0.7f, .calm = 0.1f, .shine = 0.6f, .clouds = 0.6f, .size = 0.5f, .color_hz = 9000.0f
};

struct Chain
{
    Chain(const Dials& first_dials, double sample_rate) : dials { first_dials } { fx.prepare(sample_rate); }

    Sound play(Sound sound)
    {
        return test::play(std::move(sound), [this](StereoBlock& block, int) { fx.process(block, block.length()); });
    }

    // The callback in fx reads this member through the captured this, so a Chain has to stay where
    // it was built: the fx of a copy would go on reading the first one's dials.
    Dials dials;
    TheVornFx fx { [this] { return dials; }, seed };
};

/// Every dial goes through its range, each at a pace of its own.
Dials automated_dials(int frame, int sample_rate)
{
    // Steps every 500 frames and wraps: with period 7, frame 3000 gives 6 / 6 = 1 and frame 3500
    // is back at 0. No two of the periods below share a factor, so the dials keep meeting in new
    // combinations.
    const auto sweep = [frame](int period)
    { return static_cast<float>(frame / 500 % period) / static_cast<float>(period - 1); };
    // The last value is in Hz and ends at 0.43 of the rate, which is 3440 Hz at 8000 and 20640 Hz
    // at 48000.
    return { sweep(7), sweep(31), sweep(9),
             sweep(5), sweep(11), std::lerp(2000.0f, 0.43f * static_cast<float>(sample_rate), sweep(13)) };
}

TEST(EffectChain, MatchesItsPlainFormUnderAutomation)
{
    // At the low rate there is time for long grains to wrap around their buffer.
    for (const auto& run : { std::pair { 48000, 100000 }, { 8000, 200000 } })
    {
        const int rate = run.first, frames = run.second;
        // Leaves 20000 frames after the reset, to show that both forms start again alike.
        const int reset_frame = frames - 20000;
        Chain shipped { {}, static_cast<double>(rate) };
        PlainChain plain { seed };
        plain.prepare(rate);

        // Both closures take the dials from the first frame of a block, so the outputs can match
        // only if the two runs are cut into the same blocks.
        const auto run_shipped = [&](StereoBlock& block, int start)
        {
            if (is_due(block, start, reset_frame))
                shipped.fx.reset();
            shipped.dials = automated_dials(start, rate);
            shipped.fx.process(block, block.length());
        };
        const auto run_plain = [&](StereoBlock& block, int start)
        {
            if (is_due(block, start, reset_frame))
                plain.reset();
            plain.process(automated_dials(start, rate), block.left(), block.right(), block.length());
        };

        const auto noise = Sound::noise(frames);
        EXPECT_LE(
            largest_difference(play_in_uneven_blocks(noise, run_shipped), play_in_uneven_blocks(noise, run_plain)),
            1.0e-5f)
            << rate;
    }
}

// The figures were worked out apart from the engine and from its plain form.
TEST(EffectChain, CloudsDecayAsDesigned)
{
    constexpr int rate = 48000;
    const std::pair<float, std::array<double, 4>> cases[] = {
        { 0.0f, { -5.5, -23.6, -37.6, -49.3 } },
        { 0.5f, { -3.0, -6.6, -9.1, -11.3 } },
        { 1.0f, { -2.6, -4.8, -6.0, -6.8 } },
    };
    for (const auto& [size, energies_db] : cases)
    {
        // The response lasts four seconds and each figure is the energy of one of them: index 1
        // covers frames 48000 to 95999.
        const auto response = Chain { { .clouds = 1.0f, .size = size }, rate }.play(Sound::impulse(4 * rate));
        for (std::size_t second = 0; second < energies_db.size(); ++second)
            EXPECT_NEAR(energy_db(std::span { response.left }.subspan(second * rate, rate)), energies_db[second], 0.6)
                << "size " << size << ", second " << second + 1;
    }
}

TEST(EffectChain, WorksAtAnyRateAndIsSilentAfterAReset)
{
    // A rate of 0 leaves the chain unprepared for sound, and the input then has to come back
    // unchanged.
    Chain chain { all_engaged, 0.0 };
    const auto noise = Sound::noise(20000);
    EXPECT_TRUE(chain.play(noise) == noise) << "without a rate";

    for (const double rate : { 384000.0, 8000.0, 44100.5 })
    {
        chain.fx.prepare(rate);
        const float peak = chain.play(noise).peak();
        EXPECT_TRUE(peak > 0.01f && peak < 4.0f) << peak << " at " << rate;
        // The tail has to be heard first; only then does the exact 0 further down show that the
        // reset cleared something.
        EXPECT_GT(chain.play(Sound::silence(5000)).peak(), 0.001f) << rate;

        chain.fx.reset();
        EXPECT_EQ(chain.play(Sound::silence(20000)).peak(), 0.0f) << rate;
    }
}

TEST(EffectChain, ColourDoesNotBurstWhenItMovesUpToHalfTheRate)
{
    for (const double rate : { 8000.0, 22050.0, 32000.0, 44100.0 })
    {
        for (const int frames_per_sweep : { 1000, 30000 })
        {
            Chain chain { {}, rate };
            const auto sweep_up = [&](StereoBlock& block, int start)
            {
                // Even sweeps climb and odd ones hold the top: with 1000 frames per sweep, a block
                // starting at frame 500 gets 11500 Hz and one starting at 1500 gets 21000 Hz. That
                // top lies above half the rate at 8000, 22050 and 32000 Hz, and just below it at
                // 44100 Hz.
                const float position =
                    static_cast<float>(start % frames_per_sweep) / static_cast<float>(frames_per_sweep);
                chain.dials.color_hz =
                    start / frames_per_sweep % 2 == 0 ? std::lerp(2000.0f, 21000.0f, position) : 21000.0f;
                chain.fx.process(block, block.length());
            };
            EXPECT_LT(play(Sound::noise(32000), sweep_up).peak(), 5.0f) << rate << ", " << frames_per_sweep;
        }
    }
}

TEST(EffectChain, FollowsTheProductParametersWithASeedOfItsOwn)
{
    ParamRig rig { &define_product_params };
    const std::pair<const char*, float> values[] = {
        { "glitt", 0.75f }, { "calm", 0.125f }, { "shine", 0.625f },
        { "clouds", 0.5f }, { "size", 0.25f },  { "color", 2000.0f },
    };
    for (const auto& [id, value] : values)
        rig.set(id, value);

    const auto noise = Sound::noise(16000);
    const auto play_through = [&](TheVornFx&& fx)
    {
        fx.prepare(8000.0);
        return play(noise, [&](StereoBlock& block, int) { fx.process(block, block.length()); });
    };

    // The same values in the order of Dials. The seeds agree too, so not one sample may differ.
    const auto expected = Chain { { 0.75f, 0.125f, 0.625f, 0.5f, 0.25f, 2000.0f }, 8000.0 }.play(noise);
    EXPECT_EQ(largest_difference(play_through(TheVornFx { rig.registry, seed }), expected), 0.0f);
    // Without a seed argument, two instances have to play the same noise differently.
    EXPECT_GT(largest_difference(play_through(TheVornFx { rig.registry }), play_through(TheVornFx { rig.registry })),
              0.01f);
}

TEST(EffectChain, HearsABrokenSampleAsSilenceAndLeavesItInPlace)
{
    constexpr int place = 300;
    auto noise = Sound::noise(20000);
    // The expected run hears an exact zero here, which is what every broken value has to count as.
    noise.right[place] = 0.0f;
    const auto expected = Chain { all_engaged, 8000.0 }.play(noise);

    for (const float broken : { not_a_number, -std::numeric_limits<float>::infinity(), 2000.0f, 3.0e38f })
    {
        noise.right[place] = broken;
        auto output = Chain { all_engaged, 8000.0 }.play(noise);
        // Putting the expected sample in its place lets the comparison below cover the rest of the
        // output, which a NaN or a huge value here would spoil.
        const float left_in_place = std::exchange(output.right[place], expected.right[place]);

        // Compares the bits, since a NaN does not equal itself.
        EXPECT_EQ(std::bit_cast<int>(left_in_place), std::bit_cast<int>(broken));
        EXPECT_EQ(largest_difference(output, expected), 0.0f) << broken;
    }
}

TEST(EffectChain, ResetsItselfWhenItProducesANonFiniteSample)
{
    const auto noise = Sound::noise(8000);
    Chain chain { all_engaged, 8000.0 };

    for (const auto dial :
         { &Dials::glitt, &Dials::calm, &Dials::shine, &Dials::clouds, &Dials::size, &Dials::color_hz })
    {
        // One chain goes through all six dials, so each round starts from the state that the last
        // recovery left.
        chain.dials.*dial = not_a_number;
        EXPECT_TRUE(std::isfinite(chain.play(noise).peak()));

        chain.dials = all_engaged;
        const auto output = chain.play(noise);
        EXPECT_GT(energy_db(std::span { output.left }.last(1000)), 0.0);
    }
}

TEST(EffectChain, LeavesTheHeapAloneWhileItRuns)
{
    Chain chain { {}, 48000.0 };
    auto noise = Sound::noise(30000);
    // Brings the handling of a broken sample under the heap count as well.
    noise.left[1000] = not_a_number;

    std::size_t heap_calls = 0;
    std::ignore = play_in_uneven_blocks(noise,
                                        [&](StereoBlock& block, int start)
                                        {
                                            // Lives inside the callback, so that it counts from
                                            // the start of the chain's work on a block and not
                                            // while the input is being prepared.
                                            const HeapWatch heap;
                                            if (is_due(block, start, 20000))
                                                chain.fx.reset();
                                            chain.dials = automated_dials(start, 48000);
                                            chain.fx.process(block, block.length());
                                            heap_calls += heap.calls();
                                        });
    EXPECT_EQ(heap_calls, 0u);
}
} // namespace
} // namespace zelk
