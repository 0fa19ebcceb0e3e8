/*
 * Compares the tail length that the processor reports with the time for which it really rings.
 * Each check sets the dials through the host parameters, and listen then plays a second of noise
 * followed by silence and notes when the output was last above -96 dBFS. A finite tail is measured
 * to its end. An infinite one would take too long, so its end is worked out from how fast the
 * peaks fall.
 */
#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheProcessor.h"
#include "tests/reference/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zelk
{
namespace
{
using namespace test;

constexpr double infinite = std::numeric_limits<double>::infinity();
// A sound that rings for longer than this is expected to be reported as infinite.
constexpr double longest_finite_seconds = 120.0;
/// Where the fall of a reverb that rings for minutes is measured, in seconds after its input.
constexpr double reverb_stretch_start_seconds = 10.0;
// The last whole second before this mark is entry 29 of the peaks, which is why the calculation
// below takes 1 off.
constexpr double reverb_stretch_end_seconds = 30.0;

struct Dialled
{
    // The lists in the tests fill these by position, so a change of order here would quietly give
    // them other dials.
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

/// What followed a second of full-scale noise.
struct Ringing
{
    double last_heard_seconds = 0.0; ///< from the end of the noise to the last sample above -96 dBFS
    std::vector<float> peak_db;      ///< the loudest sample of each whole second after the noise
};

/// Plays a second of full-scale noise, then silence for `seconds`.
Ringing listen(TheProcessor& processor, double rate, double seconds)
{
    constexpr int block = 512;
    const float silence = juce::Decibels::decibelsToGain(-96.0f);
    const auto noise = Sound::noise(static_cast<int>(rate));
    const auto second = static_cast<std::size_t>(rate);
    // The loop goes on in whole blocks and may run past this: 31 seconds at 48000 Hz are 1488000
    // frames, which take 2907 blocks and 384 frames more.
    const auto end = noise.left.size() + static_cast<std::size_t>(seconds * rate);

    juce::AudioBuffer<float> buffer(2, block);
    juce::MidiBuffer midi;
    std::size_t last_heard = 0;
    // The extra entry takes a part of a second at the end. After a whole number of seconds it
    // holds only the overshoot of the last block, so it is not a full measurement.
    std::vector<float> peaks(static_cast<std::size_t>(seconds) + 1, 0.0f);
    for (std::size_t start = 0; start < end; start += block)
    {
        for (int i = 0; i < block; ++i)
        {
            const std::size_t frame = start + static_cast<std::size_t>(i);
            const bool in_noise = frame < noise.left.size();
            // The buffer is processed in place, so each block has to be written anew, zeros
            // included; otherwise the last output would be fed back in.
            buffer.setSample(0, i, in_noise ? noise.left[frame] : 0.0f);
            buffer.setSample(1, i, in_noise ? noise.right[frame] : 0.0f);
        }
        processor.processBlock(buffer, midi);
        for (int i = 0; i < block; ++i)
        {
            const std::size_t frame = start + static_cast<std::size_t>(i);
            const float loudest = std::max(std::abs(buffer.getSample(0, i)), std::abs(buffer.getSample(1, i)));
            // Either channel is enough to count as heard, and later frames replace earlier ones,
            // so the last one stands at the end.
            if (loudest > silence)
                last_heard = frame;
            // The first test has to come first: during the noise the unsigned subtraction would
            // wrap round. At 48000 Hz, frame 100000 lies 52000 after the noise and belongs to
            // entry 1.
            if (frame >= noise.left.size() && (frame - noise.left.size()) / second < peaks.size())
                peaks[(frame - noise.left.size()) / second] =
                    std::max(peaks[(frame - noise.left.size()) / second], loudest);
        }
    }

    // Converted before the subtraction, so that a sound which ends with the noise or before it
    // gives a time slightly below zero instead of a huge one.
    Ringing ringing { .last_heard_seconds = (static_cast<double>(last_heard) - noise.frames()) / rate };
    for (const float peak : peaks)
        ringing.peak_db.push_back(juce::Decibels::gainToDecibels(peak, -200.0f));
    return ringing;
}

} // namespace

TEST(Tail, LastsAsLongAsTheSoundAndNotMuchLonger)
{
    struct Case
    {
        Dialled dials;
        double rate;
    };
    // Read in the order of Dialled: the first row has wet and glitt at 1, the others at 0 and
    // color at 21000, so it tests glitt without clouds.
    const Case cases[] = {
        { { 1, 1, 0, 0, 0, 0, 21000 }, 48000 },          { { 1, 0, 0, 0, 0.6f, 0.3f, 9000 }, 48000 },
        { { 1, 0, 0, 0, 1, 1, 21000 }, 48000 },          { { 1, 1, 0, 1, 1, 1, 21000 }, 48000 },
        { { 1, 0, 0, 0, 1, 0, 21000 }, 48000 },          { { 1, 0, 0, 0, 1, 0.2f, 21000 }, 96000 },
        { { 0.2f, 0, 0, 0, 0.05f, 0.3f, 3000 }, 44100 }, { { 1, 1, 1, 0, 0, 0, 21000 }, 48000 },
        { { 1, 0.1f, 0.5f, 0.5f, 0, 0, 21000 }, 44100 }, { { 0.7f, 0.5f, 0.3f, 0.2f, 0.5f, 0.2f, 12000 }, 44100 },
    };
    for (const auto& [dials, rate] : cases)
    {
        // A new processor for each case keeps one case's ringing out of the next.
        TheProcessor processor;
        processor.prepareToPlay(rate, 512);
        dial(processor, dials);
        const double reported = processor.getTailLengthSeconds();

        // A reverb falls by as many decibels in each second: where it takes more than two minutes, a stretch of
        // its fall tells when it would reach -96 dBFS.
        const double seconds = reported == infinite ? reverb_stretch_end_seconds : reported + 1.0;
        const auto ringing = listen(processor, rate, seconds);
        const double rang = ringing.last_heard_seconds;
        const auto what = ::testing::Message() << "wet " << dials.wet << ", glitt " << dials.glitt << ", calm "
                                               << dials.calm << ", shine " << dials.shine << ", clouds " << dials.clouds
                                               << ", size " << dials.size << ", color " << dials.color << " at " << rate
                                               << " Hz: rang " << rang << " s, reported " << reported << " s";
        if (reported == infinite)
        {
            const auto at = [&ringing](double second) { return ringing.peak_db[static_cast<std::size_t>(second)]; };
            // Nineteen seconds lie between the two entries: peaks of -20 dB at 10 and -29.5 dB at
            // 29 make a fall of 0.5 dB per second.
            const double fall_db_per_second = (at(reverb_stretch_start_seconds) - at(reverb_stretch_end_seconds - 1.0))
                                              / (reverb_stretch_end_seconds - 1.0 - reverb_stretch_start_seconds);
            // Continues that line to -96 dB: from -29.5 dB there are 66.5 dB to go, which take 133
            // seconds at 0.5 dB each, so silence comes after 162 seconds and infinite was right.
            const double silent_after =
                reverb_stretch_end_seconds - 1.0 + (at(reverb_stretch_end_seconds - 1.0) + 96.0) / fall_db_per_second;
            EXPECT_GT(silent_after, longest_finite_seconds) << what << ", falling " << fall_db_per_second << " dB/s";
            continue;
        }
        EXPECT_LE(rang, reported) << what;
        // The report may err on the long side but within limits: a sound that rang for 4 seconds
        // may be reported as up to 14.
        EXPECT_LE(reported, 3.0 * rang + 2.0) << what;
    }
}

TEST(Tail, IsNoneWhileTheInputPassesUnchanged)
{
    TheProcessor processor;
    processor.prepareToPlay(48000, 512);
    dial(processor, { 1, 1, 1, 1, 1, 0.2f, 21000 });
    // Shows that these dials do have a tail, so the zeros below come from the bypass and from wet.
    EXPECT_GT(processor.getTailLengthSeconds(), 10.0);

    processor.get_bypass().setValueNotifyingHost(1.0f);
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "bypassed";

    // The bypass is lifted first, so that wet alone has to account for the next zero.
    processor.get_bypass().setValueNotifyingHost(0.0f);
    set(processor, ParamIds::wet, 0.0f);
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "dry";

    // Wet is back at 1 here, so the zero has to come from glitt and clouds both being at 0.
    dial(processor, { 1, 0, 0, 0, 0, 0, 21000 });
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0) << "neither grains nor clouds";
}
} // namespace zelk
