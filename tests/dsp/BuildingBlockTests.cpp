/*
 * Feeds the small DSP parts known samples and compares the output with worked values, with the
 * framework's own filters or with a second run of the same part. Where rounding, the sign of zero
 * or not-a-number matters, it compares bits instead of floats. State carries over between blocks
 * in the ramp, filter, meter and playhead, so the order of the calls within a test is part of what
 * it checks.
 */
#include "zelk_lib/dsp/DryWetMix.h"
#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/dsp/Playhead.h"
#include "zelk_lib/dsp/SampleLimit.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/dsp/StereoLowPass.h"

#include <gtest/gtest.h>

#include <bit>
#include <thread>

namespace zelk
{
namespace
{
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr std::array<float, max_chunk_samples> silence {};

// Bits tell -0.0f from 0.0f, which compare equal as floats, and let a not-a-number match itself,
// which it never does as a float.
std::vector<std::uint32_t> bits_of(const std::vector<float>& samples)
{
    std::vector<std::uint32_t> bits;
    for (const float sample : samples)
        bits.push_back(std::bit_cast<std::uint32_t>(sample));
    return bits;
}

void feed(PeakMeter& meter, float sample)
{
    meter.process_block(&sample, 1);
}

TEST(DryWetMix, TakesTheFirstAmountAtOnceAndGlidesToLaterOnes)
{
    constexpr int length = 1000;
    StereoBlock dry(length);
    // With left at 1 and right at 0 here, and the wet signal the other way round, the right output
    // is the amount and the left one is 1 minus the amount.
    std::fill_n(dry.left(), length, 1.0f);

    std::vector<float> left(length);
    std::vector<float> right(length);
    StereoBlock wet(left.data(), right.data(), length);

    LinearRamp ramp;
    ramp.reset(48000.0);
    const auto mix = [&](float amount)
    {
        // The mix is written over the wet samples, so they are set anew each time.
        std::ranges::fill(left, 0.0f);
        std::ranges::fill(right, 1.0f);
        ramp.set_target(amount);
        mix_dry_wet(ramp, wet, dry, length);
    };

    mix(0.25f);
    EXPECT_EQ(left, std::vector(length, 0.75f));
    EXPECT_EQ(right, std::vector(length, 0.25f));

    mix(1.0f); // 20 ms, in single precision, fall just short of 960 samples
    // Halfway, after 480 of about 960 steps: 0.25 + 0.75 / 2 = 0.625.
    EXPECT_NEAR(right[479], 0.625f, 0.001f);
    EXPECT_NEAR(left[479], 0.375f, 0.001f);
    EXPECT_LT(right[957], 1.0f);
    EXPECT_EQ(right[958], 1.0f);

    // Without the jump this would glide down from 1.0, and the first samples of left would lie
    // near 0.
    ramp.request_jump();
    mix(0.0f);
    EXPECT_EQ(left, std::vector(length, 1.0f));
}

TEST(StereoLowPass, GivesTheFrameworksSamplesBitForBitAsTheCutoffMoves)
{
    // Cutoffs that glide, jump, stand still and reach half the rate, in blocks of changing length, with resets and
    // changes of rate under the same cutoff; loud noise, then a tail that falls to where the framework lets the
    // filter's memory go.
    StereoLowPass shipped;
    juce::SingleThreadedIIRFilter left;
    juce::SingleThreadedIIRFilter right;
    juce::Random random { 7 };
    constexpr float gain = 2.0f;

    for (const double rate : { 44100.0, 8000.0, 384000.0 })
    {
        for (int block = 0; block < 300; ++block)
        {
            const int count = 1 + (block * 37) % max_chunk_samples;
            const float cutoff_hz = [&]
            {
                const int phase = block % 50;
                const auto half_rate = 0.5f * static_cast<float>(rate);
                // The last ten blocks of a rate and the first ten of the next share 1000 Hz, so a
                // filter that recalculates only for a new cutoff would keep the coefficients of
                // the old rate and fail here.
                if (phase < 10 || block >= 290) // standing, and across the change of rate
                    return 1000.0f;
                // Phase 10 gives 20 Hz, and phase 39 lies 29/30 of the way to half the rate, about
                // 21316 Hz at 44100.
                if (phase < 40) // gliding up to half the rate
                    return std::lerp(20.0f, half_rate, static_cast<float>(phase - 10) / 30.0f);
                return random.nextFloat() * 0.9998f * half_rate;
            }();
            if (block % 70 == 69)
            {
                shipped.reset();
                left.reset();
                right.reset();
            }

            std::vector<float> samples_left(static_cast<size_t>(count));
            std::vector<float> samples_right(static_cast<size_t>(count));
            // Of each hundred blocks, 80 are loud and 20 nearly silent. In the last ten the right
            // channel is zero, so its filter only rings out.
            const float level = block % 100 < 80 ? 1.0f : 1.0e-9f;
            for (int i = 0; i < count; ++i)
            {
                samples_left[static_cast<size_t>(i)] = level * (2.0f * random.nextFloat() - 1.0f);
                samples_right[static_cast<size_t>(i)] = block % 100 < 90 ? level * random.nextFloat() : 0.0f;
            }
            auto expected_left = samples_left;
            auto expected_right = samples_right;

            shipped.set_cutoff(rate, cutoff_hz);
            StereoBlock view { samples_left.data(), samples_right.data(), count };
            shipped.process(view, count, gain);

            const auto coefficients = juce::IIRCoefficients::makeLowPass(rate, cutoff_hz);
            for (auto [filter, samples] : { std::pair { &left, &expected_left }, { &right, &expected_right } })
            {
                filter->setCoefficients(coefficients);
                filter->processSamples(samples->data(), count);
                // The gain comes after the filter. Doubling is exact in binary, so it adds no
                // rounding of its own.
                juce::FloatVectorOperations::multiply(samples->data(), gain, count);
            }
            ASSERT_EQ(bits_of(samples_left), bits_of(expected_left)) << rate << " " << block;
            ASSERT_EQ(bits_of(samples_right), bits_of(expected_right)) << rate << " " << block;
        }
    }
}

TEST(SampleLimit, OnlyNormalNumbersUpToTheLimitSurvive)
{
    // The limit itself is kept. A sample beyond it becomes zero rather than the limit, and so does
    // the subnormal 1.0e-40f.
    std::vector samples { 0.5f, -1024.0f, 1024.1f, 1.0e-40f, not_a_number, -infinity };
    sanitise(samples.data(), static_cast<int>(samples.size()));
    EXPECT_EQ(samples, (std::vector { 0.5f, -1024.0f, 0.0f, 0.0f, 0.0f, 0.0f }));
}

TEST(SampleLimit, FindsAndRemovesABrokenSampleWhereverItLies)
{
    // A subnormal and -0.0f pass both checks and yet are rewritten to plain zero.
    const std::tuple<float, bool, bool, float> cases[] = {
        // sample, within the limit, finite, what is left of it
        { -1024.0f, true, true, -1024.0f }, { 1024.1f, false, true, 0.0f },       { 1.0e-40f, true, true, 0.0f },
        { -0.0f, true, true, 0.0f },        { not_a_number, false, false, 0.0f }, { -infinity, false, false, 0.0f },
    };
    constexpr int length = 11; // two runs of four and three alone
    for (const auto& [sample, within, finite, left] : cases)
        for (int place = 0; place < length; ++place)
        {
            std::vector samples(length, 0.5f);
            samples[static_cast<size_t>(place)] = sample;
            EXPECT_EQ(all_within_limit(samples.data(), length), within) << sample << " at " << place;
            EXPECT_EQ(all_finite(samples.data(), length), finite) << sample << " at " << place;
            // Looks only at the samples in front of the broken one. At place 0 that is an empty
            // run, which counts as within the limit.
            EXPECT_TRUE(all_within_limit(samples.data(), place)) << sample << " at " << place;

            auto expected = std::vector(length, 0.5f);
            expected[static_cast<size_t>(place)] = left;
            sanitise(samples.data(), length);
            EXPECT_EQ(bits_of(samples), bits_of(expected)) << sample << " at " << place;
        }
}

TEST(PeakMeter, MetersTwoChannelsAtOnceAsEachAlone)
{
    const std::vector<float> left { 0.5f, -2.0f, not_a_number, 0.0f, 1.0e-3f, infinity, 0.25f, 0.0f, 0.0f };
    const std::vector<float> right { 0.0f, 0.1f, -0.7f, -infinity, 0.0f, 0.0f, 3000.0f, 0.2f, 0.0f };
    // The pair runs at two speeds, so that a value shared between the channels by mistake would
    // show.
    PeakMeter stereo_left(0.01f), stereo_right(PeakMeter::instant_speed);
    PeakMeter alone_left(0.01f), alone_right(PeakMeter::instant_speed);
    for (auto* meter : { &stereo_left, &stereo_right, &alone_left, &alone_right })
        meter->prepare(100.0);

    for (int round = 0; round < 40; ++round)
    {
        // Lengths go from 1 to 9 and start over, so the broken samples come at different distances
        // from the end of a block.
        const int count = 1 + round % static_cast<int>(left.size());
        PeakMeter::process_stereo(stereo_left, stereo_right, left.data(), right.data(), count);
        alone_left.process_block(left.data(), count);
        alone_right.process_block(right.data(), count);
        for (const auto& [stereo, alone] : { std::pair { &stereo_left, &alone_left }, { &stereo_right, &alone_right } })
        {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(stereo->get_level()),
                      std::bit_cast<std::uint32_t>(alone->get_level()))
                << round;
            EXPECT_EQ(stereo->get_maximum(), alone->get_maximum()) << round;
            EXPECT_EQ(stereo->is_clipping(), alone->is_clipping()) << round;
        }
    }
}

TEST(PeakMeter, MapsLevelsToItsScale)
{
    // Positions follow the logarithm: each doubling adds about 0.0837. By that step 3.0f would
    // come to about 1.008 and is held at 1. The sign is ignored, and 1.0f does not yet count as
    // clipping.
    const std::pair<float, float> cases[] = {
        { 1.0e-7f, 0.0f }, { -0.5f, 0.7915f }, { 1.0f, 0.8751f }, { 2.0f, 0.9588f }, { 3.0f, 1.0f },
    };
    for (const auto& [sample, position] : cases)
    {
        PeakMeter meter(0.01f);
        feed(meter, sample);
        EXPECT_NEAR(meter.get_level01(), position, 1.0e-4f) << sample;
        EXPECT_EQ(meter.is_clipping(), sample > 1.0f) << sample;
    }
}

TEST(PeakMeter, DecaysAndHoldsTheClipFlagByItsSpeed)
{
    // The decay per sample is the same at both rates, whereas the hold is a time: 21873 / 44100
    // and 47615 / 96000 are both about 0.496 s. At instant_speed it is 0.1 s.
    const std::tuple<float, double, float, int> cases[] = {
        { 0.01f, 44100.0, 0.9998408f, 21873 },
        { 0.01f, 96000.0, 0.9998408f, 47615 },
        { PeakMeter::instant_speed, 44100.0, 0.9f, 4410 },
    };
    for (const auto& [speed, rate, decay, hold_samples] : cases)
    {
        PeakMeter meter(speed);
        meter.prepare(rate);
        feed(meter, 2.0f);
        feed(meter, 0.0f);
        EXPECT_FLOAT_EQ(meter.get_level(), 2.0f * decay);

        // Starts at 1 for the zero already fed, so held ends as the number of the zero at which
        // the flag went out.
        int held = 1;
        for (; meter.is_clipping(); ++held)
            feed(meter, 0.0f);
        EXPECT_EQ(held, hold_samples);
        EXPECT_EQ(meter.get_maximum(), 2.0f);
    }
}

TEST(PeakMeter, FallsSilentAfterNonFiniteSamplesWhileAnotherThreadWatches)
{
    PeakMeter meter(0.01f);
    feed(meter, infinity);
    feed(meter, not_a_number);
    EXPECT_TRUE(meter.is_clipping());

    std::thread audio(
        [&]
        {
            for (int chunk = 0; chunk < 400; ++chunk)
                meter.process_block(silence.data(), max_chunk_samples);
        });
    // May read at any point of the decay. The comparison also fails for not-a-number.
    EXPECT_LE(meter.get_level01(), 1.0f);
    audio.join();

    // Infinity times a decay stays infinity, so an exact zero shows that the bad samples did not
    // stick in the level.
    EXPECT_EQ(meter.get_level(), 0.0f);
    EXPECT_FALSE(meter.is_clipping());
}

struct FakeTransport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    juce::Optional<PositionInfo> position = PositionInfo {};
};

TEST(Playhead, ShowsEachEdgeForOneBlock)
{
    // One character a block. Transport: P plays. Edges: / starts, \ stops.
    const std::pair<std::string, std::string> cases[] = {
        { "-PPP--", R"(-/--\-)" },
        { "P---P", R"(/\--/)" },
    };
    for (const auto& [transport, expected] : cases)
    {
        FakeTransport host;
        Playhead playhead;
        std::string edges;
        for (const char state : transport)
        {
            host.position->setIsPlaying(state == 'P');
            playhead.update(&host);
            edges += playhead.has_start_edge() ? '/' : playhead.has_stop_edge() ? '\\' : '-';
        }
        EXPECT_EQ(edges, expected);
    }
}

TEST(Playhead, KeepsTheLastPositionWhenTheHostGivesNone)
{
    Playhead playhead;
    playhead.update(nullptr);
    EXPECT_FALSE(playhead.is_valid());
    EXPECT_EQ(playhead.get_bpm(), 120.0);

    FakeTransport host;
    host.position->setBpm(93.0);
    playhead.update(&host);
    EXPECT_TRUE(playhead.is_valid());

    // Only the validity goes. The tempo stays at 93 rather than returning to 120.
    host.position = juce::nullopt;
    playhead.update(&host);
    EXPECT_FALSE(playhead.is_valid());
    EXPECT_EQ(playhead.get_bpm(), 93.0);
}
} // namespace
} // namespace zelk
