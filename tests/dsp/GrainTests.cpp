/*
 * Checks the grain engine against a plain reference, against itself on a narrower instruction set
 * and on another thread, and then the effect around it through its public parameters. The engine
 * tests share one template that plays the same noise, settings and reset through any engine with
 * the same members. Exact equality is asked between runs of the shipped engine, while the
 * reference is allowed a small rounding difference. The last two tests need no reference: one
 * reads the playing position out of the sound, the other looks at the limited settings.
 */
#include "zelk_lib/dsp/GrainFx.h"

#include "tests/reference/PlainGrains.h"
#include "tests/reference/Sound.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelk
{
namespace
{
using namespace test;

/// Between them these take every branch of a grain's start, fill all slots, and wrap around a short buffer.
constexpr GrainSettings varied_settings[] = {
    { .grains_per_second = 60,
      .overlap = 12,
      .detune_spread_semitones = 0.1f,
      .octave_jump = 0.5f,
      .pan_spread = 1,
      .clock_drift = 0,
      .clock_per_minute = 480 },
    { .grains_per_second = 2000, .overlap = 30, .pitch_semitones = 15, .octave_jump = 1, .position_spread_seconds = 3 },
    { .grains_per_second = 9,
      .overlap = 14,
      .pitch_semitones = 12,
      .detune_spread_semitones = 1,
      .octave_jump = -0.7f },
    { .grains_per_second = 90,
      .overlap = 5,
      .skew = 1,
      .pitch_semitones = -20,
      .octave_jump = -1,
      .start_offset_seconds = 0.05f,
      .clock_drift = 0.5f,
      .clock_per_minute = 2000 },
    { .grains_per_second = 200,
      .overlap = 9,
      .skew = -0.6f,
      .pitch_semitones = 7,
      .reverse_probability = 0.5f,
      .position_spread_seconds = 0,
      .clock_drift = -0.3f,
      .clock_per_minute = 900 },
};

// `Engine` needs prepare, reset, render and a settings member that can be assigned; the shipped
// engine and the reference both fit.
template <typename Engine>
Sound play_varied(Engine& engine, int sample_rate)
{
    constexpr int frames_per_setting = 12000;
    // Five settings of 12000 frames, gone through twice, make 120000 frames.
    constexpr int frames = 2 * frames_per_setting * std::size(varied_settings);

    engine.prepare(sample_rate);
    return play_in_uneven_blocks(
        Sound::noise(frames),
        [&](StereoBlock& block, int start)
        {
            if (is_due(block, start, 80000))
                engine.reset();
            // Chosen by the block's first frame, so a setting takes over at the first block that
            // starts in its stretch. A start of 61000 gives 61000 / 12000 = 5 and 5 % 5 = 0, the
            // first setting again.
            engine.settings = varied_settings[start / frames_per_setting % std::size(varied_settings)];
            engine.render(block.left(), block.right(), block.left(), block.right(), block.length());
        });
}

TEST(GrainEngine, MatchesItsPlainFormAcrossRatesSettingsAndResetsOnEveryInstructionSet)
{
    GrainFxImpl widest { 19, 0.15f, 5 };
    GrainFxImpl narrowest { 19, 0.15f, 5, CloudsFX::InstructionSet::sse2 };
    PlainGrains plain { 19, 0.15f, 5 };

    // The last step goes down, from 192000 to 8000, so the engines are also prepared for a lower
    // rate after a higher one.
    for (const int rate : { 44100, 48000, 96000, 192000, 8000 })
    {
        const auto expected = play_varied(plain, rate);
        EXPECT_GT(expected.peak(), 0.5f) << rate;
        const auto shipped = play_varied(widest, rate);
        EXPECT_LE(largest_difference(shipped, expected), 1.0e-5f) << rate;
        EXPECT_EQ(play_varied(narrowest, rate), shipped) << rate;
    }
}

TEST(GrainEngine, SoundsTheSameWhateverOtherThreadsDraw)
{
    const auto play_with_seed = [](int seed)
    {
        GrainFxImpl engine { 20, 0.1f, seed };
        return play_varied(engine, 8000);
    };

    Sound on_other_thread;
    // Both threads render at the same time, so random numbers drawn from one shared generator
    // would be split between them and change the sound.
    std::thread other { [&] { on_other_thread = play_with_seed(1); } };
    const auto on_this_thread = play_with_seed(1);
    // The result may be read only after the join, since the other thread writes it.
    other.join();

    EXPECT_EQ(largest_difference(on_this_thread, on_other_thread), 0.0f);
    // Shows that the seed matters; without it, the equality above would also hold for an engine
    // that ignores its seed.
    EXPECT_GT(largest_difference(on_this_thread, play_with_seed(2)), 0.1f);
}

// The input is its own frame number, so that a grain's peak tells where the grain was reading.
TEST(GrainFx, PlaysTheInputBackwardsAtItsPitch)
{
    constexpr int rate = 8000;
    auto ramp = Sound::silence(3 * rate);
    std::iota(ramp.left.begin(), ramp.left.end(), 0.0f);
    std::ranges::fill(ramp.right, 1.0f);

    for (const auto& [semitones, speed] : { std::pair { 0.0f, -1.0f }, { 12.0f, -2.0f }, { 30.0f, -4.0f } })
    {
        GrainFx grains { 20, 1.0f, 1 };
        grains.prepare(rate);
        grains.set_params({ 0.1f, 0.1f, 0.0f, semitones, 0.0f, 0.0f, 0.0f, 0.0f });
        const auto output = play(ramp, [&](StereoBlock& block, int) { grains.process(block, block, block.length()); });

        // Right carries a constant 1, so its output is the grain's gain alone, and dividing by it
        // leaves the frame number that left was reading. This works only inside a grain, where
        // right is not zero.
        const auto read_point = [&](int frame) { return output.left[frame] / output.right[frame]; };
        constexpr int second_peak = rate + 400;
        EXPECT_NEAR(output.right[second_peak], 1.0f, 0.01f);
        // Reading starts about 10 frames behind frame 8000 and runs back for 400 frames. At 12
        // semitones that is 8000 - 10 - 800 = 7190. At 30 semitones the plain ratio would be about
        // 5.7, but the expected speed stops at 4, which gives 6390.
        EXPECT_NEAR(read_point(second_peak), rate - 10 + 400 * speed, 8.0f) << semitones;
        EXPECT_NEAR(read_point(second_peak + 100) - read_point(second_peak), 100 * speed, 0.1f) << semitones;
        EXPECT_EQ(output.right[rate + 900], 0.0f) << "between two grains";
    }
}

TEST(GrainFx, LimitsItsParamsButForTheOctaveJump)
{
    GrainFx grains { 20, 1.0f, 1 };
    grains.set_params({ 30.0f, 0.005f, 4.0f, 0.0f, -1.5f, -1.0f, 2.0f, 0.0f });

    const auto& settings = grains.get_settings();
    EXPECT_EQ(settings.overlap, 20.0f);
    EXPECT_FLOAT_EQ(settings.grains_per_second, 2000.0f);
    EXPECT_EQ(settings.position_spread_seconds, 3.0f);
    // The one value out of range that must come through unchanged.
    EXPECT_EQ(settings.octave_jump, -1.5f);
    EXPECT_EQ(settings.detune_spread_semitones, 0.0f);
    EXPECT_EQ(settings.pan_spread, 1.0f);
}
} // namespace
} // namespace zelk
