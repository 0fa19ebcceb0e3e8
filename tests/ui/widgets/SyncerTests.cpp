/*
 * Binds widgets and bare syncers to parameters and checks both directions: a change of the value
 * has to show in the widget, and a user's action has to reach the value as one undoable step
 * without an echo. WidgetRig supplies the editor and the parameters, and a Journal started after
 * the setup records transactions, gestures and announced writes in order. Where a second thread
 * writes, the values have to pass to the message thread, so those tests pump messages or call the
 * registry's timer by hand before they look at the result.
 */
#include "tests/support/Messages.h"
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/ui/widgets/FloatValueSyncer.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/TextToggleButton.h"

#include <thread>

namespace zelk
{
namespace
{
using test::Journal;
using test::Mouse;
using test::WidgetRig;

TEST(ButtonSyncer, ShowsOnAboveHalfAndAClickWritesOneOrZeroInOneTransaction)
{
    WidgetRig rig;
    // The value is set before the layout is built, so the first check shows that binding alone
    // brings the button into step, with no later change of the value needed.
    rig.params.set("lock", 0.7f);
    rig.build(R"(TextButton=switch sync_to="lock")");
    auto& button = rig.get<TextToggleButton>("switch");
    EXPECT_TRUE(button.getToggleState());

    rig.value("lock").set_value(0.5f);
    EXPECT_FALSE(button.getToggleState()) << "exactly half is off";

    // Started after the writes above, so it holds nothing but what the click causes.
    Journal journal { rig.value("lock"), rig.params.undo_manager };
    Mouse(button).click();
    EXPECT_TRUE(button.getToggleState());
    EXPECT_EQ(rig.value("lock").get_value01(), 1.0f);
    EXPECT_EQ(journal.take(), "[Change Param Lock] ( = )") << "the echo writes nothing more";

    Mouse(button).click();
    EXPECT_EQ(rig.value("lock").get_value01(), 0.0f);
    EXPECT_EQ(journal.take(), "[Change Param Lock] ( = )");
}

TEST(ButtonSyncer, ABoundAgainFollowsTheValueAndTheNewParameterOnly)
{
    WidgetRig rig;
    // "lock" has no help text, unlike "glitt", whose help replaces the tooltip below.
    rig.build(R"(TextButton=switch sync_to="lock" tooltip="Locks it")");
    auto& button = rig.get<TextToggleButton>("switch");
    EXPECT_EQ(button.get_tooltip(), "Locks it") << "an empty help text leaves the layout's tooltip";

    button.sync(rig.params.param("glitt"), &rig.params.undo_manager);
    EXPECT_EQ(button.sync_to, "glitt");
    EXPECT_EQ(button.get_tooltip(), "How much glitter");

    rig.value("glitt").set_value(0.9f);
    EXPECT_TRUE(button.getToggleState());

    Mouse(button).click();
    EXPECT_EQ(rig.value("glitt").get_value01(), 0.0f);
    EXPECT_EQ(rig.value("lock").get_value01(), 0.0f) << "the first parameter hears nothing of it";
}

TEST(SyncAllSyncables, ADollarStandsForTheIndexWithTwoDigitsFirstAndThenAsItIs)
{
    test::ParamRig params { ParamBuilder("lfo07_rate", "RATE", "Rate"), ParamBuilder("env0_amt", "AMT", "Amount") };
    test::TestEditor editor;
    editor.build(R"(
TextButton=padded sync_to="lfo$_rate"
TextButton=plain sync_to="env$_amt"
TextButton=unknown sync_to="nothing$"
TextButton=unbound)",
                 get_widget_types());

    int after_sync = 0;
    Receiver receiver;
    editor.kit._on_after_sync.connect(&receiver, [&] { ++after_sync; });

    // Index 7 turns "lfo$_rate" into "lfo07_rate", which exists. Neither "env07_amt" nor
    // "env7_amt" does, so "plain" finds its parameter in the second call.
    sync_all_syncables(editor.kit, juce::ValueTree("LFO").setProperty(StateIds::MOD_SRC_INDEX, 7, nullptr),
                       params.registry);
    EXPECT_EQ(editor.get<TextToggleButton>("padded").sync_to, "lfo07_rate");
    EXPECT_EQ(editor.get<TextToggleButton>("unknown").sync_to, "nothing$") << "left unbound, silently";
    EXPECT_EQ(after_sync, 1);

    // An empty tree has no index property, which reads as 0.
    sync_all_syncables(editor.kit, {}, params.registry);
    EXPECT_EQ(editor.get<TextToggleButton>("plain").sync_to, "env0_amt") << "\"00\" first, then \"0\"";
    EXPECT_EQ(after_sync, 2);
}

TEST(FloatValueSyncer, ChangesFromAnotherThreadArriveOnceWithTheLatestValue)
{
    WidgetRig rig;
    FloatValueSyncer syncer { rig.params.param("steps")->float_value, nullptr };
    juce::Array<float> heard;
    Receiver receiver;
    syncer._on_float_value_changed.connect(&receiver,
                                           [&](float value)
                                           {
                                               EXPECT_TRUE(on_message_thread());
                                               heard.add(value);
                                           });

    test::run_on_worker(
        [&]
        {
            for (const float value01 : { 0.1f, 0.42f, 0.77f })
                syncer.on_value01_changed(value01);
        });
    // Nothing has pumped messages yet, so a value heard here would have come on the worker's
    // thread.
    EXPECT_TRUE(heard.isEmpty());

    test::pump_messages();
    // 0.77 of the range 0..10 is 7.7, which snaps to 8; 0.1 and 0.42 have been overtaken.
    EXPECT_EQ(heard, juce::Array<float>({ 8.0f })) << "in the value's units, snapped to its interval";

    syncer.on_value01_changed(7.0f);
    EXPECT_EQ(heard.getLast(), 10.0f) << "clamped, at once on the message thread";

    // While the message thread delivers, the other thread goes on writing.
    std::thread writer { [&]
                         {
                             for (int i = 0; i <= 20000; ++i)
                                 syncer.on_value01_changed(static_cast<float>(i % 11) / 10.0f);
                         } };
    for (int round = 0; round < 200; ++round)
        test::pump_messages();
    // Joined before the last pump, so that the final write is already waiting: 20000 % 11 is 2,
    // hence 0.2 and the value 2.
    writer.join();
    test::pump_messages();
    EXPECT_EQ(heard.getLast(), 2.0f) << "the last of them";
}

TEST(FloatValueSyncer, AWriteThatChangesNothingIsLeftOutButItsGestureIsNot)
{
    WidgetRig rig;
    FloatValueSyncer syncer { rig.params.param("steps")->float_value, &rig.params.undo_manager };
    Journal journal { rig.value("steps"), rig.params.undo_manager };

    // The default of 0.5 stands for 5 in the range 0..10, and neither a write nor a transaction
    // follows when the snapped value equals it.
    syncer.set_value(5.2f);
    EXPECT_EQ(journal.take(), "") << "5.2 snaps to the value that it has";

    // The value is 5 already, so no "=" stands between the brackets, yet the transaction and the
    // gesture are reported.
    syncer.set_value_with_gesture(5.0f);
    EXPECT_EQ(journal.take(), "[Change Param Steps] ( )");

    syncer.set_value(7.0f);
    EXPECT_EQ(journal.take(), "=");
    EXPECT_EQ(rig.value("steps").get_value(), 7.0f);
}

TEST(FloatValueSyncer, WidgetsComeAndGoCleanlyWhileTheHostAutomates)
{
    WidgetRig rig;
    std::atomic<bool> done { false };
    std::thread host { [&]
                       {
                           for (int i = 0; !done; ++i)
                               rig.params.set("glitt", static_cast<float>(i % 100) / 100.0f);
                       } };

    for (int round = 0; round < 50; ++round)
    {
        // Both widgets die at the end of each round, so they connect and disconnect while the host
        // thread writes the same parameter.
        auto dial = std::make_unique<LabeledSlider>(rig.editor, true);
        auto button = std::make_unique<TextToggleButton>(rig.editor);
        dial->sync(rig.params.param("glitt"), &rig.params.undo_manager);
        button->sync(rig.params.param("glitt"), &rig.params.undo_manager);

        // What the registry's timer does: it announces the host's changes on the message thread.
        rig.params.registry.timerCallback();
        dial->slider.on_timer();
        juce::ignoreUnused(test::render(*dial));
        test::pump_messages();
    }

    // Has to come before the join, or the host's loop would never end.
    done = true;
    host.join();

    LabeledSlider dial { rig.editor, true };
    dial.sync(rig.params.param("glitt"), &rig.params.undo_manager);
    // With the host thread gone nothing else writes "glitt", so an exact comparison is possible.
    rig.params.set("glitt", 0.25f);
    rig.params.registry.timerCallback();
    EXPECT_EQ(dial.slider.getValue(), rig.value("glitt").get_value());
}

TEST(SliderSyncer, HostAutomationMovesTheDialAndWritesNothingBack)
{
    WidgetRig rig;
    rig.build(R"(Slider=dial sync_to="steps" style="tz5")");
    auto& slider = rig.get<LabeledSlider>("dial").slider;
    Journal journal { rig.value("steps"), rig.params.undo_manager };

    test::run_on_worker([&] { rig.params.set("steps", 3.4f); });
    rig.params.registry.timerCallback();
    test::pump_messages();

    EXPECT_EQ(slider.getValue(), 3.0) << "snapped to the interval";
    EXPECT_EQ(journal.take(), "=") << "the host's own write, and no transaction or gesture";
    EXPECT_FALSE(rig.params.undo_manager.canUndo());
}
} // namespace
} // namespace zelk
