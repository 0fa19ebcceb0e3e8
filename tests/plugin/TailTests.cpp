#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheProcessor.h"
#include "tests/reference/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zelk
{
namespace
{
using namespace test;

constexpr double infinite = std::numeric_limits<double>::infinity();
constexpr double longest_finite_seconds = 120.0;

struct Dialled
{
    float wet, glitt, calm, shine, clouds, size, color;
};

void set(TheProcessor& processor, const juce::String& id, float plain_value)
{
    auto& param = *processor.get_model()->get_params_state().getParameter(id);
    param.setValueNotifyingHost(param.convertTo0to1(plain_value));
}

void dial(TheProcessor& processor, const Dialled& dials)
{
    const std::pair<const char*, float> values[] = {
        { ParamIds::wet, dials.wet },     { ParamIds::glitt, dials.glitt },   { ParamIds::calm, dials.calm },
        { ParamIds::shine, dials.shine }, { ParamIds::clouds, dials.clouds }, { ParamIds::size, dials.size },
        { ParamIds::color, dials.color },
    };
    for (const auto& [id, value] : values)
        set(processor, id, value);
}

/// Plays a second of full-scale noise, then silence for up to `seconds`, and returns the seconds from the end of the
/// noise to the last sample above -96 dBFS.
double rings_for(TheProcessor& processor, double rate, double seconds)
{
    constexpr int block = 512;
    const float silence = juce::Decibels::decibelsToGain(-96.0f);
    const auto noise = Sound::noise(static_cast<int>(rate));
    const auto end = static_cast<std::size_t>(noise.frames()) + static_cast<std::size_t>(seconds * rate);

    juce::AudioBuffer<float> buffer(2, block);
    juce::MidiBuffer midi;
    std::size_t last_heard = 0;
    for (std::size_t start = 0; start < end; start += block)
    {
        for (int i = 0; i < block; ++i)
        {
            const std::size_t frame = start + static_cast<std::size_t>(i);
            const bool in_noise = frame < noise.left.size();
            buffer.setSample(0, i, in_noise ? noise.left[frame] : 0.0f);
            buffer.setSample(1, i, in_noise ? noise.right[frame] : 0.0f);
        }
        processor.processBlock(buffer, midi);
        for (int i = 0; i < block; ++i)
            if (std::abs(buffer.getSample(0, i)) > silence || std::abs(buffer.getSample(1, i)) > silence)
                last_heard = start + static_cast<std::size_t>(i);
    }
    return (static_cast<double>(last_heard) - noise.frames()) / rate;
}
} // namespace

TEST(Tail, LastsAsLongAsTheSoundAndNotMuchLonger)
{
    struct Case
    {
        Dialled dials;
        double rate;
    };
    const Case cases[] = {
        { { 1, 1, 0, 0, 0, 0, 21000 }, 48000 },          { { 1, 0, 0, 0, 0.6f, 0.3f, 9000 }, 48000 },
        { { 1, 0, 0, 0, 1, 1, 21000 }, 48000 },          { { 1, 1, 0, 1, 1, 1, 21000 }, 48000 },
        { { 1, 0, 0, 0, 1, 0, 21000 }, 48000 },          { { 1, 0, 0, 0, 1, 0.2f, 21000 }, 96000 },
        { { 0.2f, 0, 0, 0, 0.05f, 0.3f, 3000 }, 44100 }, { { 1, 1, 1, 0, 0, 0, 21000 }, 48000 },
        { { 1, 0.1f, 0.5f, 0.5f, 0, 0, 21000 }, 44100 }, { { 0.7f, 0.5f, 0.3f, 0.2f, 0.5f, 0.2f, 12000 }, 44100 },
    };
    for (const auto& [dials, rate] : cases)
    {
        TheProcessor processor;
        processor.prepareToPlay(rate, 512);
        dial(processor, dials);
        const double reported = processor.getTailLengthSeconds();

        const double rang = rings_for(processor, rate, std::min(reported, longest_finite_seconds) + 1.0);
        const auto what = ::testing::Message() << "wet " << dials.wet << ", glitt " << dials.glitt << ", calm "
                                               << dials.calm << ", shine " << dials.shine << ", clouds " << dials.clouds
                                               << ", size " << dials.size << ", color " << dials.color << " at " << rate
                                               << " Hz: rang " << rang << " s, reported " << reported << " s";
        if (reported == infinite)
        {
            EXPECT_GT(rang, longest_finite_seconds) << what;
            continue;
        }
        EXPECT_LE(rang, reported) << what;
        EXPECT_LE(reported, 3.0 * rang + 2.0) << what;
    }
}

TEST(Tail, IsNoneWhileTheInputPassesUnchanged)
{
    TheProcessor processor;
    processor.prepareToPlay(48000, 512);
    dial(processor, { 1, 1, 1, 1, 1, 0.2f, 21000 });
    EXPECT_GT(processor.getTailLengthSeconds(), 10.0);

    processor.get_bypass().setValueNotifyingHost(1.0f);
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "bypassed";

    processor.get_bypass().setValueNotifyingHost(0.0f);
    set(processor, ParamIds::wet, 0.0f);
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "dry";

    dial(processor, { 1, 0, 0, 0, 0, 0, 21000 });
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "neither grains nor clouds";
}
} // namespace zelk
