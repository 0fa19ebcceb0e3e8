/*
 * Builds whole processors and drives them as a host would, through normalised parameter values,
 * state chunks and audio blocks, then reads the outcome from the parameters, the model, the log or
 * files on disk. The ProductModel tests go past the processor's audio path and feed the model
 * directly. Work that is left to the message thread runs only while a test pumps messages, so
 * checks on it come after pump_messages or pump_until. Processors within a test also meet through
 * preset and settings files, which makes the order of saving, loading and building matter.
 */
#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheProcessor.h"
#include "tests/reference/Sound.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Marathon.h"
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelk
{
namespace
{
using namespace test;

constexpr double sample_rate = 48000.0;
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

/// Every dial but "wet" somewhere in its range, so that each stage is heard.
constexpr std::pair<const char*, float> engaged_dials[] = {
    { ParamIds::glitt, 0.7f },  { ParamIds::calm, 0.1f }, { ParamIds::shine, 0.6f },
    { ParamIds::clouds, 0.6f }, { ParamIds::size, 0.5f }, { ParamIds::color, 9000.0f },
};

juce::RangedAudioParameter& host_param(TheProcessor& processor, const juce::String& id)
{
    // The id has to be one of the product's: getParameter returns null for an unknown one.
    return *processor.get_model()->get_params_state().getParameter(id);
}

void set(TheProcessor& processor, const juce::String& id, float plain_value)
{
    // Hosts deal in values from 0 to 1, so the plain value is converted by the parameter's own
    // range before it is sent.
    auto& param = host_param(processor, id);
    param.setValueNotifyingHost(param.convertTo0to1(plain_value));
}

float value(TheProcessor& processor, const juce::String& id)
{
    auto& param = host_param(processor, id);
    return param.convertFrom0to1(param.getValue());
}

// Leaves wet to the caller, since the tests need the chain at work both while it is unheard (0)
// and while it is heard (1).
void engage_every_dial(TheProcessor& processor, float wet)
{
    for (const auto& [id, plain_value] : engaged_dials)
        set(processor, id, plain_value);
    set(processor, ParamIds::wet, wet);
}

bool is_bypassed(TheProcessor& processor)
{
    // Goes through the base class, whose getValue is public and gives the normalised value; from
    // 0.5 up it counts as on.
    return static_cast<juce::AudioProcessorParameter&>(processor.get_bypass()).getValue() >= 0.5f;
}

void set_bypass(TheProcessor& processor, bool on)
{
    processor.get_bypass().setValueNotifyingHost(on ? 1.0f : 0.0f);
}

juce::MemoryBlock chunk_of(TheProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation(chunk);
    return chunk;
}

void restore(TheProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
}

/// Plays the sound through the model alone, chunk by chunk, and returns what it leaves.
Sound through_model(TheModel& model, Sound sound)
{
    return play(std::move(sound),
                [&model](StereoBlock& block, int)
                {
                    // The model keeps its result in an output of its own, so it has to be copied
                    // back into the block for play to collect it.
                    model.process(block, block.length());
                    block.copy_from(model.get_output(), block.length());
                });
}
} // namespace

// The log is captured before the processor is built, because the lines come from its construction.
// In the time pattern below, the last three question marks stand for the seconds and the a or p,
// as in the "05p" of 3:04:05pm.
TEST(ProductProcessor, LogsItsStartInOrder)
{
    const LogCapture log;
    const TheProcessor processor;
    const auto text = log.text();

    // Starting at -1 makes a missing first line fail too: indexOf then gives -1, which is not
    // greater.
    int previous = -1;
    for (const auto* line : { "Loaded as ", "COMPILATION TIMESTAMP", "TheProcessor::ctor ... ",
                              "TheProcessor::add params ... ", "Defined ", "Plugin has 7 host parameters." })
    {
        const int place = text.indexOf(line);
        EXPECT_GT(place, previous) << line;
        previous = place;
    }

    // The framework's form of a moment, such as "7 Mar 2024 3:04:05pm".
    EXPECT_TRUE(text.matchesWildcard("*COMPILATION TIMESTAMP: --------------------- "
                                     "* ??? ???? *:??:???m -------*",
                                     false))
        << text;
}

TEST(ProductProcessor, HasTheStartUpPresetInPlaceWhenItIsBuilt)
{
    {
        // The maker lives in a scope of its own, so it has saved the file and is gone before the
        // processor under test reads it.
        TheProcessor maker;
        set(maker, ParamIds::glitt, 0.25f);
        ASSERT_TRUE(maker.get_model()->save_to_file(PluginSpec::get_factory_state_file(), false));
    }

    TheProcessor processor;
    EXPECT_FLOAT_EQ(value(processor, ParamIds::glitt), 0.25f);
    EXPECT_EQ(processor.get_model()->get_state()->get_patch_name(), "VUSKARA");
    // Loading the start-up preset must not leave the user a step to undo.
    EXPECT_FALSE(processor.get_undo_manager().canUndo());
}

// Takes one chunk before and one after the bypass is switched on, and saves the preset while it is
// on. Loading that preset into a bypassed and then into an active target must change neither,
// which shows that the preset neither clears the bypass nor sets it.
TEST(ProductProcessor, KeepsTheBypassInTheHostChunkButNeverInAPreset)
{
    TheProcessor source;
    set(source, ParamIds::calm, 0.75f);
    const auto active = chunk_of(source);
    set_bypass(source, true);
    const auto bypassed = chunk_of(source);
    const auto preset = scratch_folder().getChildFile("Bypassed.vusk");
    ASSERT_TRUE(source.get_model()->save_to_file(preset, false));

    TheProcessor target;
    restore(target, bypassed);
    EXPECT_TRUE(is_bypassed(target));
    EXPECT_FLOAT_EQ(value(target, ParamIds::calm), 0.75f);

    ASSERT_TRUE(target.get_model()->set_plugin_state_from_file(preset, false));
    EXPECT_TRUE(is_bypassed(target)) << "a preset leaves the bypass as it is";
    restore(target, active);
    EXPECT_FALSE(is_bypassed(target));

    // The preset was saved with the bypass on, so this would switch it on if the file carried it.
    ASSERT_TRUE(target.get_model()->set_plugin_state_from_file(preset, false));
    EXPECT_FALSE(is_bypassed(target));
}

TEST(ProductProcessor, NamesNoPresetFileOnceTheHostHasGivenTheSound)
{
    TheProcessor processor;
    const auto preset = scratch_folder().getChildFile("Pad.vusk");
    ASSERT_TRUE(processor.get_model()->save_to_file(preset, true));
    ASSERT_TRUE(processor.get_model()->set_plugin_state_from_file(preset, true));
    // Both places that hold the file name have to be filled first, or the empty files at the end
    // would prove nothing.
    ASSERT_EQ(processor.get_model()->get_patch_file(), preset);
    ASSERT_EQ(processor.get_model()->get_state()->get_current_file(), preset);
    const auto chunk = chunk_of(processor);

    restore(processor, chunk);
    EXPECT_EQ(processor.get_model()->get_patch_file(), juce::File {});
    EXPECT_EQ(processor.get_model()->get_state()->get_current_file(), juce::File {});
}

TEST(ProductProcessor, ForgetsThePresetFileOnTheMessageThreadWhenTheHostRestoresFromAnotherUnderAnOpenEditor)
{
    TheProcessor processor;
    const auto& state = processor.get_model()->get_state();
    const auto preset = scratch_folder().getChildFile("Pad.vusk");
    ASSERT_TRUE(processor.get_model()->save_to_file(preset, true));
    ASSERT_TRUE(processor.get_model()->set_plugin_state_from_file(preset, true));
    const auto chunk = chunk_of(processor);

    // The editor's connectors follow the file name, and may only be told on the message thread.
    struct Watcher : Receiver
    {
        ~Watcher() override { unlink_all(); }
        // Atomic, because a call that comes on the wrong thread would raise it from there.
        std::atomic<int> calls_off_message_thread = 0;
    } watcher;
    // Only calls on a wrong thread are counted, so the count alone would also be 0 if no change
    // was ever announced; the last check of the test shows that the file was forgotten.
    state->_on_patch_filename_change.connect(&watcher,
                                             [&watcher]
                                             {
                                                 if (!on_message_thread())
                                                     ++watcher.calls_off_message_thread;
                                             });

    // A message thread busy for longer than the host's thread waits for it: with an editor open, which follows the
    // tree, the chunk is applied there only afterwards. (Without one, the host's thread may apply it itself.)
    ++processor.get_num_open_editors();
    std::thread host_thread { [&] { restore(processor, chunk); } };
    // Joining without pumping is what keeps the message thread busy: the host's thread has to give
    // up waiting and return before any message is handled.
    host_thread.join();
    pump_messages();
    // Takes back the pretended editor, so that the count is right again when the processor is
    // destroyed.
    --processor.get_num_open_editors();
    EXPECT_EQ(watcher.calls_off_message_thread, 0);
    EXPECT_EQ(processor.get_model()->get_patch_file(), juce::File {});
}

TEST(ProductProcessor, SaysOnTheMessageLineThatAStarWasNotSavedAndKeepsTheFile)
{
    TheProcessor processor;
    const auto favourites = processor.get_model()->get_collections()->get_favourites();
    ASSERT_NE(favourites, nullptr);

    struct Line : Receiver
    {
        // Unlinks before the members go. As line is declared after the processor, it is destroyed
        // first and the signal cannot call into a dead receiver.
        ~Line() override { unlink_all(); }
        UserMessage::Msg last;
    } line;
    processor.get_user_message()._on_message.connect(&line, [&line](const UserMessage::Msg& msg) { line.last = msg; });

    // No text at all, so not one that a change may overwrite.
    const char binary[] = "USER:A.vusk\0";
    ASSERT_TRUE(favourites->get_file().getParentDirectory().createDirectory());
    ASSERT_TRUE(favourites->get_file().replaceWithData(binary, sizeof(binary)));
    // The toggle would normally rewrite the file; here it has to report an error and leave the
    // bytes alone.
    favourites->toggle(PluginSpec::get_user_presets_folder().getChildFile("B.vusk").getFullPathName());

    EXPECT_TRUE(line.last.is_error);
    EXPECT_TRUE(line.last.text.startsWith("Can't change FAVED")) << line.last.text;
    juce::MemoryBlock kept;
    ASSERT_TRUE(favourites->get_file().loadFileAsData(kept));
    EXPECT_EQ(kept, juce::MemoryBlock(binary, sizeof(binary)));
}

// The host's thread builds, restores and destroys an instance while this thread does nothing but
// pump messages, as a host's message loop would.
TEST(ProductProcessor, IsBuiltRestoredAndDestroyedOnAThreadOfTheHostWhileTheMessageThreadGoesOn)
{
    // Linux hosts do this. Under Wine the message manager's lock, taken again for the destruction, is never granted.
    if ((juce::SystemStats::getOperatingSystemType() & juce::SystemStats::Windows) != 0)
        GTEST_SKIP() << "Windows hosts build and destroy plug-ins on the message thread";

    TheProcessor source;
    set(source, ParamIds::size, 0.125f);
    const auto chunk = chunk_of(source);

    std::atomic<bool> done = false;
    std::atomic<bool> posted_call_ran = false;
    // Needs no atomic: it is written by the host's thread and read only after the join.
    float restored = -1.0f;
    std::thread host_thread { [&]
                              {
                                  {
                                      TheProcessor processor;
                                      juce::MessageManager::callAsync([&] { posted_call_ran = true; });
                                      // Waits up to five seconds, in steps of 5 ms, for the
                                      // message thread to run the posted call. An instance that
                                      // held the message thread's lock for its whole life would
                                      // let this run out.
                                      for (int waited_ms = 0; !posted_call_ran && waited_ms < 5000; waited_ms += 5)
                                          juce::Thread::sleep(5);
                                      restore(processor, chunk);
                                      restored = value(processor, ParamIds::size);
                                  }
                                  // Set after the inner scope has closed, so messages are still
                                  // pumped while the processor is destroyed and not only until it
                                  // is restored.
                                  done = true;
                              } };
    const bool finished = pump_until([&] { return done.load(); });
    host_thread.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(posted_call_ran) << "the instance held the message thread while it lived";
    EXPECT_FLOAT_EQ(restored, 0.125f);
}

TEST(ProductProcessor, RemembersASaveOnlyWhenItHasSaved)
{
    TheProcessor processor;
    auto& model = *processor.get_model();
    const auto last_saved = PluginSpec::get_user_folder().getChildFile("last_saved.prop");
    // The "-" is what comes back when nothing is stored, which sets a missing entry apart from an
    // empty sub-folder. The first checks therefore need settings that no earlier save has touched.
    const auto subdir_setting = [&]
    { return model.get_settings().getValue(SettingsKeys::LAST_USER_PRESET_SUBDIR, "-"); };

    // A plain file stands where the preset's folder would have to be, so the save cannot succeed.
    const auto blocker = scratch_folder().getChildFile("a file");
    ASSERT_TRUE(blocker.replaceWithText("in the way"));
    EXPECT_FALSE(model.save_to_file(blocker.getChildFile("Pad.vusk"), false));
    EXPECT_EQ(subdir_setting(), "-");
    EXPECT_FALSE(last_saved.existsAsFile());

    EXPECT_TRUE(model.save_to_file(PluginSpec::get_user_presets_folder().getChildFile("Live/Pad.vusk"), false));
    EXPECT_EQ(subdir_setting(), "Live");
    EXPECT_TRUE(last_saved.existsAsFile());
}

TEST(ProductProcessor, CountsAsLoadingUntilAMomentAfterTheLastLoad)
{
    TheProcessor processor;
    auto& model = *processor.get_model();
    // Building the processor can itself count as loading; its end has to pass before the counter
    // is connected, or it might be counted as well.
    ASSERT_TRUE(pump_until([&] { return !model.is_loading(); }));
    const auto preset = scratch_folder().getChildFile("Pad.vusk");
    ASSERT_TRUE(model.save_to_file(preset, false));

    struct Counter : Receiver
    {
        ~Counter() override { unlink_all(); }
        int ends = 0;
    } counter;
    model._on_load_end.connect(&counter, [&counter] { ++counter.ends; });

    // Two loads follow each other with no messages pumped between them, so they have to share one
    // end: the second puts off the end of the first instead of adding another.
    ASSERT_TRUE(model.set_plugin_state_from_file(preset, false));
    ASSERT_TRUE(model.set_plugin_state_from_file(preset, false));
    EXPECT_TRUE(model.is_loading());
    EXPECT_TRUE(pump_until([&] { return !model.is_loading(); }, 2000));
    EXPECT_EQ(counter.ends, 1);
}

TEST(ProductProcessor, BrowsesTheUserAndFactoryPresetsThroughFourFilters)
{
    TheProcessor processor;
    const auto browser = processor.get_model()->get_preset_browser();
    ASSERT_NE(browser, nullptr);

    juce::StringArray shown;
    for (int slot = 0; slot < browser->get_num_slots(); ++slot)
        shown.add(browser->get_slot_filter(slot)->name);
    // The comparison covers the order of the slots too, as the browser shows them from first to
    // last.
    EXPECT_EQ(shown, (juce::StringArray { "PACK", "TYPE", "CHARACTER", "AUTHOR" }));
    EXPECT_EQ(browser->get_filter("PACK")->selected, (juce::StringArray { "USER", "FACTORY" }));
    EXPECT_GE(processor.get_model()->get_collections()->index_of("FAVED"), 0);
}

TEST(ProductProcessor, TellsTheSubFolderOfAUserPreset)
{
    const auto folder = PluginSpec::get_user_presets_folder();
    // Only a folder directly below the user presets has a name to give. The presets folder itself
    // gives an empty text, while a deeper folder and a place outside both give "<>".
    const std::pair<juce::File, const char*> cases[] = {
        { folder.getChildFile("Live/Pad.vusk"), "Live" },
        { folder.getChildFile("Pad.vusk"), "" },
        { folder.getChildFile("Live/old/Pad.vusk"), "<>" },
        { scratch_folder().getChildFile("Pad.vusk"), "<>" },
    };
    for (const auto& [file, subdir] : cases)
        EXPECT_EQ(Model::get_user_preset_subdir(file), subdir) << file.getFullPathName();
}

// Gives each possible source a value of its own, so that the calm dial tells which one was loaded:
// 0.25 for the user's file, 0.75 for the factory's, and 0.5 when nothing was loaded.
TEST(ProductProcessor, LoadsTheInitPatchOfTheSettingsOrElseTheFactorys)
{
    TheProcessor processor;
    auto& model = *processor.get_model();
    const auto user_init = PluginSpec::get_user_presets_folder().getChildFile("My Init.vusk");
    set(processor, ParamIds::calm, 0.25f);
    ASSERT_TRUE(model.save_to_file(user_init, false));

    struct Case
    {
        juce::String setting;
        bool factory_init_exists;
        float calm;
        const char* line;
    };
    // The setting names in turn an existing file, a folder, a missing file and nothing. A folder
    // does exist but is no patch, so it has to fall back to the factory's like the missing file.
    const Case cases[] = {
        { user_init.getFullPathName(), false, 0.25f, nullptr },
        { PluginSpec::get_user_presets_folder().getFullPathName(), true, 0.75f,
          "There is no init patch specified by user - use the one from factory instead" },
        { scratch_folder().getChildFile("Gone.vusk").getFullPathName(), true, 0.75f,
          "There is no init patch specified by user" },
        { "", false, 0.5f, "The init file does not exist - cant init." },
    };
    for (const auto& [setting, factory_init_exists, calm, line] : cases)
    {
        const auto factory_init = PluginSpec::get_init_patch_file();
        // Removes what the case before may have saved, since the cases share one factory file.
        factory_init.deleteFile();
        if (factory_init_exists)
        {
            set(processor, ParamIds::calm, 0.75f);
            ASSERT_TRUE(model.save_to_file(factory_init, false));
        }
        set(processor, ParamIds::calm, 0.5f);
        // Follows the saves and the return to 0.5, so that only load_init_patch can move the dial
        // from here on.
        model.set_setting(SettingsKeys::INIT_PATCH, setting);

        const LogCapture log;
        model.load_init_patch();
        EXPECT_FLOAT_EQ(value(processor, ParamIds::calm), calm) << setting;
        EXPECT_TRUE(line == nullptr || log.contains(line)) << setting;
        // An error is due only in the last case, which has no patch from either source. The first
        // has no factory file either, but its null line marks that none is needed.
        EXPECT_EQ(log.has_errors(), !factory_init_exists && line != nullptr) << setting;
    }
}

// At wet 0 the output has to equal the input sample for sample although every dial of the chain is
// engaged; at wet 1 the same input has to come out clearly changed.
TEST(ProductModel, PassesTheInputAtWet0AndTheChainAtWet1)
{
    TheProcessor processor;
    auto& model = *processor.get_the_model();
    model.prepare(sample_rate);
    engage_every_dial(processor, 0.0f);

    const auto input = Sound::noise(4000);
    auto dry = input;
    // The model turns samples that are not normal numbers into zero, so the expected sound gets
    // the same treatment: a subnormal such as 1.0e-40 becomes 0.
    for (auto* channel : { &dry.left, &dry.right })
        for (auto& sample : *channel)
            sample = std::isnormal(sample) ? sample : 0.0f;
    EXPECT_EQ(through_model(model, input), dry);

    set(processor, ParamIds::wet, 1.0f);
    EXPECT_GT(largest_difference(through_model(model, input), input), 0.1f);
}

TEST(ProductModel, RemovesABrokenSampleAndGoesOnSounding)
{
    // Goes through the same steps as the loop below, but with nothing broken in the input: 2000
    // frames at wet 0, then 24000 at wet 1.
    const auto reference = []
    {
        TheProcessor processor;
        processor.get_the_model()->prepare(sample_rate);
        engage_every_dial(processor, 0.0f);
        (void)through_model(*processor.get_the_model(), Sound::noise(2000));
        set(processor, ParamIds::wet, 1.0f);
        return through_model(*processor.get_the_model(), Sound::noise(24000, 2));
    }();

    for (const float broken : { not_a_number, std::numeric_limits<float>::infinity(), 2000.0f })
    {
        TheProcessor processor;
        auto& model = *processor.get_the_model();
        model.prepare(sample_rate);
        // At wet 0 the input passes unchanged, so the output shows exactly which sample was
        // removed and that the very next one came through.
        engage_every_dial(processor, 0.0f);

        auto input = Sound::noise(2000);
        input.left[100] = broken;
        const auto output = through_model(model, input);
        EXPECT_EQ(output.left[100], 0.0f) << broken;
        EXPECT_EQ(output.left[101], input.left[101]) << broken;
        // The large finite value counts as clipping, while NaN and infinity must not light the
        // meter.
        EXPECT_EQ(model.get_peak_meter_left()->is_clipping(), broken == 2000.0f) << broken;

        // The chain's memory did not take the sample in: it sounds as one that never heard it.
        set(processor, ParamIds::wet, 1.0f);
        const auto later = through_model(model, Sound::noise(24000, 2));
        // Compares the energy of the last 4000 frames and allows 6 dB less, so the two runs need
        // to be about as loud but not identical. A chain that had fallen silent or was still
        // recovering would fall short.
        EXPECT_GT(energy_db(std::span(later.left).last(4000)), energy_db(std::span(reference.left).last(4000)) - 6.0)
            << broken;
        EXPECT_LE(later.peak(), 1024.0f) << broken;
    }
}

// Everything that needs memory, such as the parameter list and both buffers, is made before the
// watch starts, so that the count covers only what a host's audio thread does: automate, process
// and reset.
TEST(ProductProcessor, LeavesTheHeapAndTheLogAloneUnderAutomation)
{
    TheProcessor processor;
    processor.prepareToPlay(sample_rate, 512);
    engage_every_dial(processor, 0.5f);

    std::vector<juce::AudioProcessorParameter*> params;
    for (auto* param : processor.getParameters())
        params.push_back(param);
    // The blocks alternate between 64 and 512 frames, so the size changes at every call and never
    // exceeds the 512 that were announced.
    std::array buffers { juce::AudioBuffer<float> { 2, 64 }, juce::AudioBuffer<float> { 2, 512 } };
    juce::MidiBuffer midi;
    processor.get_model()->request_reset();

    // The host automates on its audio thread.
    const LogCapture log;
    std::size_t heap_calls = 0;
    run_on_worker(
        [&]
        {
            const HeapWatch heap;
            for (int block = 0; block < 200; ++block)
            {
                // Moves each parameter in its own phase and keeps it below 1: block 3 gives the
                // parameter at index 2 the value (21 + 26) % 100 / 100 = 0.47.
                for (std::size_t i = 0; i < params.size(); ++i)
                    params[i]->setValue(static_cast<float>((block * 7 + static_cast<int>(i) * 13) % 100) / 100.0f);
                auto& buffer = buffers[block % 2];
                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < buffer.getNumSamples(); ++i)
                        buffer.setSample(channel, i, std::sin(0.01f * static_cast<float>(i + channel)));
                processor.processBlock(buffer, midi);
                // Resets after blocks 0, 50, 100 and 150, so the heap count includes the reset
                // itself and the blocks that follow it.
                if (block % 50 == 0)
                    processor.reset();
            }
            heap_calls = heap.calls();
        });
    // Lets the message thread do its share first, so that anything it logs because of the
    // automation is in the capture when the lines are read.
    pump_messages();
    EXPECT_EQ(heap_calls, 0U);
    // The message thread follows the automation into the state, and notes that the sound is now unsaved.
    auto lines = log.lines();
    // These notes are expected; whatever is left after their removal fails the test and is
    // printed.
    lines.strings.removeIf([](const juce::String& line) { return line.contains("unsaved state property changed"); });
    EXPECT_EQ(lines.size(), 0) << lines.joinIntoString("\n");
}

// The short form of the hour that bench/EnduranceBench plays.
TEST(ProductProcessor, StaysFiniteBoundedAndOffTheHeapThroughAMinuteOfEveryExtreme)
{
    TheProcessor processor;
    const auto report = run_marathon(processor, { .seconds = 60.0, .cycles = 2 });

    // Two ends for each of seven dials make 2 to the power of 7, or 128 corners.
    EXPECT_EQ(report.corners, 128) << "every dial but the bypass";
    EXPECT_EQ(report.non_finite_samples, 0);
    EXPECT_LE(report.peak, marathon_max_peak);
    // The lower bound keeps a silent processor from passing the limits above.
    EXPECT_GE(report.peak, 0.5f) << "it sounds";
    EXPECT_EQ(report.heap_calls, 0U);
}
} // namespace zelk
