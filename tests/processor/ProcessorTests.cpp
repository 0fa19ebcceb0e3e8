/*
 * Runs `PluginProcessor` with a model that adds 1 to each sample and records its chunks and
 * resets. The test blocks are silent, so a first sample of 1 means the model ran and 0 means the
 * audio passed through. `Rig` prepares the processor at 48 kHz and reuses one buffer for its
 * blocks. The tests cover chunking, bypass, resets, the transport, bus layouts, programs, heap use
 * and the lifetime of the crash handler.
 */
#include "tests/support/HeapWatch.h"
#include "tests/support/LogCapture.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/platform/CrashHandler.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/SettingsKeys.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// Adds 1 to every sample it is given, and notes what it was asked to do.
class SpyModel final : public Model
{
public:
    // Room for 1000 chunks keeps `push_back` from allocating in `process`. The heap test needs
    // about 200 at most: 50 blocks of up to 1000 samples, each cut into four chunks or fewer.
    explicit SpyModel(PluginProcessor& processor) : Model { processor } { chunks.reserve(1000); }

    void prepare(double) override {}
    [[nodiscard]] int get_latency_samples() const noexcept override { return 0; }

    void process(StereoBlock& block, int count) noexcept override
    {
        chunks.push_back(count);
        for (int i = 0; i < count; ++i)
        {
            get_output().left()[i] = block.left()[i] + 1.0f;
            get_output().right()[i] = block.right()[i] + 1.0f;
        }
    }

    void reset() noexcept override
    {
        ++resets;
        // The flag is cleared before the new request is made, so one reset asks for one more and
        // not for an endless series.
        if (std::exchange(request_during_reset, false))
            request_reset();
    }

    std::vector<int> chunks;
    int resets = 0;
    bool request_during_reset = false;
};

class SpyProcessor final : public PluginProcessor
{
public:
    SpyProcessor() { set_model(std::make_shared<SpyModel>(*this)); }
    // The model was built with a reference to this processor, so it is let go while the derived
    // object is still whole.
    ~SpyProcessor() override { release_model(); }

    // The unchecked cast holds because the constructor sets a `SpyModel` and nothing here replaces
    // it.
    [[nodiscard]] SpyModel& spy() const { return static_cast<SpyModel&>(*get_model()); }

private:
    juce::AudioProcessorEditor* create_editor() override { return nullptr; }
};

/// A transport that plays until told to stop.
class Transport final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying(playing);
        return position;
    }

    bool playing = true;
};

struct Rig
{
    Rig() { processor.prepareToPlay(48000.0, 1024); }

    /// Runs one block of the given length, whose samples are 0, and returns its first left sample.
    float run(int samples)
    {
        // The last argument keeps the memory already allocated. Blocks up to the initial 2048
        // samples thus need no heap, which the heap test depends on.
        buffer.setSize(2, samples, false, false, true);
        buffer.clear();
        processor.processBlock(buffer, midi);
        return samples > 0 ? buffer.getSample(0, 0) : 0.0f;
    }

    void set_bypass(float value01)
    {
        // `setValue` of the base class takes a normalised value from 0 to 1.
        static_cast<juce::AudioProcessorParameter&>(processor.get_bypass()).setValue(value01);
    }

    SpyProcessor processor;
    juce::AudioBuffer<float> buffer { 2, 2048 };
    juce::MidiBuffer midi;
};
} // namespace

TEST(Processor, CutsLongBlocksIntoChunksOf256)
{
    Rig rig;
    rig.run(1000);
    rig.run(256);
    rig.run(0);
    // 1000 is 3 * 256 + 232, 256 fits in one chunk, and an empty block adds none.
    EXPECT_EQ(rig.processor.spy().chunks, (std::vector<int> { 256, 256, 256, 232, 256 }));
}

TEST(Processor, PassesAudioUnchangedWhileBypassedOrBeforeItIsPrepared)
{
    SpyProcessor unprepared;
    juce::AudioBuffer<float> buffer { 2, 64 };
    buffer.clear();
    juce::MidiBuffer midi;
    unprepared.processBlock(buffer, midi);
    EXPECT_EQ(buffer.getMagnitude(0, 64), 0.0f);
    EXPECT_TRUE(unprepared.spy().chunks.empty());

    Rig rig;
    // The switch point is 0.5, which still counts as bypassed, while 0.49 does not. The order also
    // covers the change from bypassed to active.
    const std::pair<float, float> cases[] = { { 0.5f, 0.0f }, { 1.0f, 0.0f }, { 0.49f, 1.0f }, { 0.0f, 1.0f } };
    for (const auto& [bypass, first_sample] : cases)
    {
        rig.set_bypass(bypass);
        EXPECT_EQ(rig.run(64), first_sample) << bypass;
    }
}

TEST(Processor, ServesEachResetRequestOnceAndKeepsOneMadeDuringAReset)
{
    Rig rig;
    auto& model = rig.processor.spy();

    model.request_reset();
    // Three chunks, but the request is served once for the block and not once per chunk.
    rig.run(600);
    EXPECT_EQ(model.resets, 1);

    // Bypass must not hold up a reset, so the remaining requests are made while bypassed.
    rig.set_bypass(1.0f);
    model.request_during_reset = true;
    model.request_reset();
    // Serves the second request, during which the model makes a third. That one has to survive
    // until the next block, and the block after it finds nothing left to serve.
    rig.run(64);
    EXPECT_EQ(model.resets, 1 + 1);
    rig.run(64);
    EXPECT_EQ(model.resets, 1 + 1 + 1) << "the request made while the reset ran";
    rig.run(64);
    EXPECT_EQ(model.resets, 3);
}

TEST(Processor, ServesResetsButTouchesNoSampleInABlockOfFewerThanTwoChannels)
{
    Rig rig;
    auto& model = rig.processor.spy();
    juce::MidiBuffer midi;
    for (const int channels : { 1, 0 })
    {
        juce::AudioBuffer<float> buffer { channels, 600 };
        buffer.clear();
        model.request_reset();
        rig.processor.processBlock(buffer, midi);
        // Both rounds use the same model, so the total is 1 after the mono block and 2 after the
        // block without channels.
        EXPECT_EQ(model.resets, 2 - channels) << channels;
        EXPECT_EQ(buffer.getNumChannels() > 0 ? buffer.getMagnitude(0, 600) : 0.0f, 0.0f);
    }
    EXPECT_TRUE(model.chunks.empty());
}

TEST(Processor, CutsTheTailOnceWhenTheTransportStopsIfTheSettingSaysSo)
{
    for (const bool cut_tail : { true, false })
    {
        Rig rig;
        Transport transport;
        rig.processor.setPlayHead(&transport);
        rig.processor.get_settings().setValue(SettingsKeys::CUT_TAIL_AT_DAW_STOP, cut_tail);
        // Called by hand after the setting is stored, so the test doesn't wait for a running
        // timer.
        rig.processor.timerCallback();

        rig.run(64);
        rig.run(64);
        transport.playing = false;
        // Two stopped blocks of three chunks each, yet one reset: the change from playing to
        // stopped counts, not the stopped state.
        rig.run(600);
        rig.run(600);
        EXPECT_EQ(rig.processor.spy().resets, cut_tail ? 1 : 0) << cut_tail;
    }
}

TEST(Processor, OffersStereoInAndOutOrNothing)
{
    using Set = juce::AudioChannelSet;
    // Equal layouts on both sides are not enough: mono to mono and 5.1 to 5.1 are refused. Stereo
    // on both sides or nothing on both sides passes.
    const std::tuple<Set, Set, bool> cases[] = {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::mono(), Set::mono(), false },
        { Set::disabled(), Set::disabled(), true },
        { Set::create5point1(), Set::create5point1(), false },
    };

    const SpyProcessor processor;
    for (const auto& [input, output, supported] : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(input);
        layout.outputBuses.add(output);
        EXPECT_EQ(processor.checkBusesLayoutSupported(layout), supported)
            << input.getDescription() << " to " << output.getDescription();
    }
}

TEST(Processor, HasOneProgramThatPointsToThePresets)
{
    SpyProcessor processor;
    // Has no effect: the current program stays 0, and the name below is given even for index 5.
    processor.setCurrentProgram(3);
    EXPECT_EQ(processor.getNumPrograms(), 1);
    EXPECT_EQ(processor.getCurrentProgram(), 0);
    EXPECT_EQ(processor.getProgramName(5), "USE PRESET CHOOSER IN PLUGIN");
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE(processor.acceptsMidi());
}

TEST(Processor, LeavesTheHeapAndTheLogAloneWhileItProcesses)
{
    Rig rig;
    // Runs once before the watch starts, so that allocations of a first block are not counted.
    rig.run(1000);
    const test::LogCapture log;
    rig.processor.spy().request_reset();

    // Made after the log capture and the reset request, so that their own allocations stay out of
    // the count. The request is served inside the watched loop.
    const test::HeapWatch heap;
    for (int block = 0; block < 50; ++block)
    {
        rig.set_bypass(block % 7 == 0 ? 1.0f : 0.0f);
        // Lengths run from 1 in steps of 37 and wrap: block 27 has 1000 samples and block 28 has
        // 37.
        rig.run(1 + block * 37 % 1000);
    }
    EXPECT_EQ(heap.calls(), 0U);
    EXPECT_EQ(log.lines().size(), 0);
}
// The handler must outlast the first instance and go with the last. The final check also needs
// every processor of the earlier tests to be gone.
TEST(Processor, HoldsTheCrashHandlerWhileAnyInstanceLives)
{
    auto first = std::make_unique<SpyProcessor>();
    auto second = std::make_unique<SpyProcessor>();
    EXPECT_TRUE(platform::crash_handler_is_installed());
    first.reset();
    EXPECT_TRUE(platform::crash_handler_is_installed());
    second.reset();
    EXPECT_FALSE(platform::crash_handler_is_installed()) << "the library may be unloaded now";
}
} // namespace zelk
