#include "zelk_lib/dsp/DryWetMix.h"
#include "zelk_lib/dsp/LinearRamp.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/dsp/Playhead.h"
#include "zelk_lib/dsp/SampleLimit.h"
#include "zelk_lib/dsp/StereoBlock.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelk
{
namespace
{
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr std::array<float, max_chunk_samples> silence {};

void feed(PeakMeter& meter, float sample)
{
    meter.process_block(&sample, 1);
}

TEST(DryWetMix, TakesTheFirstAmountAtOnceAndGlidesToLaterOnes)
{
    constexpr int length = 1000;
    StereoBlock dry(length);
    std::fill_n(dry.left(), length, 1.0f);

    std::vector<float> left(length);
    std::vector<float> right(length);
    StereoBlock wet(left.data(), right.data(), length);

    LinearRamp ramp;
    ramp.reset(48000.0);
    const auto mix = [&](float amount)
    {
        std::ranges::fill(left, 0.0f);
        std::ranges::fill(right, 1.0f);
        ramp.set_target(amount);
        mix_dry_wet(ramp, wet, dry, length);
    };

    mix(0.25f);
    EXPECT_EQ(left, std::vector(length, 0.75f));
    EXPECT_EQ(right, std::vector(length, 0.25f));

    mix(1.0f); // 20 ms, in single precision, fall just short of 960 samples
    EXPECT_NEAR(right[479], 0.625f, 0.001f);
    EXPECT_NEAR(left[479], 0.375f, 0.001f);
    EXPECT_LT(right[957], 1.0f);
    EXPECT_EQ(right[958], 1.0f);

    ramp.request_jump();
    mix(0.0f);
    EXPECT_EQ(left, std::vector(length, 1.0f));
}

TEST(SampleLimit, OnlyNormalNumbersUpToTheLimitSurvive)
{
    std::vector samples { 0.5f, -1024.0f, 1024.1f, 1.0e-40f, not_a_number, -infinity };
    sanitise(samples.data(), static_cast<int>(samples.size()));
    EXPECT_EQ(samples, (std::vector { 0.5f, -1024.0f, 0.0f, 0.0f, 0.0f, 0.0f }));
}

TEST(PeakMeter, MapsLevelsToItsScale)
{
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
    EXPECT_LE(meter.get_level01(), 1.0f);
    audio.join();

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

    host.position = juce::nullopt;
    playhead.update(&host);
    EXPECT_FALSE(playhead.is_valid());
    EXPECT_EQ(playhead.get_bpm(), 93.0);
}
} // namespace
} // namespace zelk
