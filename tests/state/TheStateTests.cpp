/*
 * Drives a plug-in state through a rig with two parameters and one part, and checks patch names,
 * the dirty flag, listeners, loading and the normalising of old trees. Load tests tend to copy the
 * rig's state, edit the copy and hand it back to set_plugin_state. The test's own thread plays the
 * message thread: posted work runs when a test pumps messages, and a load counts as settled once
 * the test calls the timer's callback by hand. The order of load, pump, settling and flush
 * therefore decides which changes make the sound dirty. Worker threads stand in for a host that
 * loads from elsewhere.
 */
#include "tests/state/StateTestParts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/state/StateTree.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelk
{
namespace
{
using test::PartRig;

/// Counts what a listener hears.
struct Ears : StateListener
{
    explicit Ears(const juce::Identifier& part_name = {}) : StateListener { part_name } {}

    void on_child_added(juce::ValueTree&, juce::ValueTree& child) override { heard.add("+" + child.getType()); }
    void on_property_changed(juce::ValueTree& tree, const juce::Identifier& property) override
    {
        // Joins the type of the tree and the property, as in "COLOUR_PART.colour", so one string
        // shows both the source and the order of the calls.
        heard.add(tree.getType() + "." + property);
    }

    juce::StringArray heard;
};

bool is_object_id(const juce::String& text)
{
    // The length has to be checked too, since containsOnly is also true of an empty text.
    return text.length() == 32 && text.containsOnly("0123456789abcdef");
}
} // namespace

TEST(TheState, ANewStateHoldsOnlyItsIdAndIsClean)
{
    PartRig rig;
    PartRig other;
    const auto parts = rig.param_state.state.getChildWithName(StateIds::PARTS);

    // The parts come last, behind the parameters.
    EXPECT_EQ(rig.param_state.state.indexOf(parts), rig.param_state.state.getNumChildren() - 1);
    // Just the id and the dirty flag are stored. The name "PRESET" expected below is thus what the
    // getter answers when no name is there, not a stored property.
    ASSERT_EQ(parts.getNumProperties(), 2);
    EXPECT_EQ(parts.getPropertyName(0), StateIds::object_id);
    EXPECT_EQ(parts.getPropertyName(1), StateIds::dirty);
    EXPECT_TRUE(is_object_id(get_object_id(parts)));
    EXPECT_NE(get_object_id(parts), get_object_id(other.param_state.state.getChildWithName(StateIds::PARTS)));
    EXPECT_EQ(rig.state.get_patch_name(), "PRESET");
    EXPECT_EQ(rig.state.get_patch_filename(), "");
    EXPECT_FALSE(rig.state.is_dirty());
    EXPECT_EQ(rig.state.num_parts(), 1);
}

TEST(TheState, PatchNamesAreMadeFitForAFile)
{
    // Fifty characters, of which the first forty are kept.
    const auto fifty = juce::String::repeatedString("abcde", 10);
    const std::pair<juce::String, juce::String> cases[] = {
        { "   ", "PRESET" },
        { "a/b:c", "abc" },
        { fifty, fifty.substring(0, 40) },
        { " Pad ", "Pad" },
    };

    for (const auto& [name, stored] : cases)
    {
        // A fresh rig for each case, so that a name left by the case before cannot pass for the
        // result of this one.
        PartRig rig;
        EXPECT_EQ(rig.state.set_patch_name(name), stored) << name;
        EXPECT_EQ(rig.state.get_patch_name(), stored) << name;
    }

    PartRig rig;
    juce::ignoreUnused(rig.state.set_patch_name("  "));
    // A blank name on a new state stores nothing, so the getter goes on answering with its
    // fallback.
    EXPECT_FALSE(rig.param_state.state.getChildWithName(StateIds::PARTS).hasProperty(StateIds::PATCH_NAME));

    juce::ignoreUnused(rig.state.set_patch_name("Pad"));
    EXPECT_EQ(rig.undo_manager.getUndoDescription(), "Change patchname");
}

TEST(TheState, TheFirstChangeMarksTheSoundDirtyAndIsAnnouncedOnce)
{
    PartRig rig;
    juce::Array<bool> announced;
    rig.state._on_unsaved_state_change.connect(&rig, [&](bool dirty) { announced.add(dirty); });

    rig.part_node().setProperty("colour", "blue", &rig.undo_manager);
    // The sound is dirty already when this second change comes, so the array still holds a single
    // true.
    rig.part_node().setProperty("colour", "green", &rig.undo_manager);
    EXPECT_TRUE(rig.state.is_dirty());
    EXPECT_EQ(announced, juce::Array<bool> { true });

    // Registering a part is no change; taking its node away is.
    rig.state.set_dirty(false);
    test::ColourPart second { &rig.undo_manager, "SECOND" };
    rig.state.add_part(&second);
    EXPECT_FALSE(rig.state.is_dirty());
    // Removed without the undo manager: the dirty flag follows the change of the tree, not the
    // undo history.
    rig.param_state.state.getChildWithName(StateIds::PARTS).removeChild(second.get_state_tree(), nullptr);
    EXPECT_TRUE(rig.state.is_dirty());
}

TEST(TheState, ListenersHearTheirPartAndWhatLiesBelowIt)
{
    PartRig rig;
    test::ColourPart second { &rig.undo_manager, "SECOND" };
    rig.state.add_part(&second);

    // Without a part name a listener hears all parts; with one it hears that part's node and the
    // nodes below it.
    Ears everything;
    Ears first_only { "COLOUR_PART" };
    rig.state.add_listener(&everything);
    rig.state.add_listener(&first_only);
    {
        // Destroyed at the end of the block while nobody has taken it off the state's list by
        // hand. The changes that follow must not reach it any more.
        Ears gone;
        rig.state.add_listener(&gone);
    }

    rig.part_node().setProperty("colour", "blue", nullptr);
    rig.part_node().appendChild(juce::ValueTree { "CHILD" }, nullptr);
    second.get_state_tree().setProperty("colour", "blue", nullptr);
    second.get_state_tree().appendChild(juce::ValueTree { "OTHER" }, nullptr);

    EXPECT_EQ(first_only.heard.joinIntoString(" "), "COLOUR_PART.colour +CHILD");
    EXPECT_EQ(everything.heard.joinIntoString(" "), "COLOUR_PART.colour +CHILD SECOND.colour +OTHER");
}

TEST(ApplyState, OnlyThePropertiesOfThePristinePartAreTaken)
{
    PartRig rig;
    // The part now differs from its pristine form in both property and children, so the checks can
    // tell a reset from a part that was left alone.
    rig.part_node().setProperty("colour", "blue", nullptr).appendChild(juce::ValueTree { "OLD" }, nullptr);

    auto tree = rig.state.copy_state();
    auto loaded = tree.getChildWithName(StateIds::PARTS).getChildWithName("COLOUR_PART");
    loaded.removeProperty("colour", nullptr);
    loaded.setProperty("extra", 1, nullptr);
    loaded.removeAllChildren(nullptr);
    loaded.appendChild(juce::ValueTree { "NEW" }, nullptr);

    rig.state.set_plugin_state(tree, "switch sound", {}, false);
    // The loaded node has no colour, so the part falls back to the "red" of its constructor
    // instead of keeping the "blue" set above.
    EXPECT_EQ(rig.part_node()["colour"].toString(), "red");
    // The pristine part has no such property, so the loaded one is dropped. The object id, in
    // contrast, is taken over from the loaded node.
    EXPECT_FALSE(rig.part_node().hasProperty("extra"));
    EXPECT_EQ(get_object_id(rig.part_node()), get_object_id(loaded));
    // The loaded children replace the old ones and are not added to them: one child is left, and
    // it is NEW.
    ASSERT_EQ(rig.part_node().getNumChildren(), 1);
    EXPECT_TRUE(rig.part_node().getChild(0).hasType("NEW"));

    // A part that refuses the children keeps none; a refused property stays, and the sound counts as changed.
    rig.part.refuse_children = true;
    // Both refusals act through the part's overrides: repair_state now answers false, and
    // may_update_property answers false for the colour.
    rig.part.refused_property = "colour";
    rig.part_node().setProperty("colour", "blue", nullptr);
    const test::LogCapture log;
    rig.state.set_plugin_state(tree, "switch sound", {}, false);
    EXPECT_EQ(rig.part_node().getNumChildren(), 0);
    EXPECT_EQ(rig.part_node()["colour"].toString(), "blue");
    EXPECT_TRUE(log.contains("property not updated: colour"));
    // Settling normally leaves a load clean. The refused property has to outlast it, because the
    // part no longer matches what was loaded.
    test::pump_messages();
    rig.load_settling.timerCallback();
    EXPECT_TRUE(rig.state.is_dirty());
}

TEST(ApplyState, AStateWithoutPartsEmptiesThePartsAndTellsTheUser)
{
    PartRig rig;
    // This goes through the undo manager as well. If the load joined the same transaction, the
    // single undo at the end would take back the append too and leave no child.
    rig.part_node().appendChild(juce::ValueTree { "CHILD" }, &rig.undo_manager);
    rig.state.set_dirty(false);

    const test::LogCapture log;
    rig.state.set_plugin_state(juce::ValueTree { "Vusk_Plugin" }, "switch sound", {}, false);
    EXPECT_EQ(rig.part_node().getNumChildren(), 0);
    EXPECT_EQ(rig.shown_message, "Can't load - invalid format!");
    EXPECT_TRUE(log.contains("can't set new plugin state - format error"));
    // Emptying the parts is not the same as refusing a property, so the load must not report one
    // as left over.
    EXPECT_FALSE(log.contains("_any_property_not_updated 1"));

    // The whole load is one undo step.
    rig.undo_manager.undo();
    EXPECT_EQ(rig.part_node().getNumChildren(), 1);
}

TEST(ApplyState, ValuesAreTakenUnlessSkippedEqualOrNoNumbers)
{
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<double>::infinity();

    PartRig rig;
    // Loads a copy of the present state in which just the two values differ. They are written as
    // doubles, so that NaN and the infinities reach the loader unchanged.
    const auto apply = [&rig](double cutoff, double gain, const juce::StringArray& skip = {})
    {
        auto tree = rig.state.copy_state();
        find_param_tree(tree, "cutoff").setProperty(StateIds::value, cutoff, nullptr);
        find_param_tree(tree, "gain").setProperty(StateIds::value, gain, nullptr);
        rig.state.set_plugin_state(tree, "switch sound", skip, false);
    };

    apply(7000.0, 0.5);
    // The cutoff passes through its skewed range and comes back with rounding, hence the
    // tolerance. The linear gain returns 0.5 exactly.
    EXPECT_NEAR(rig.value("cutoff"), 7000.0f, 0.01f);
    EXPECT_EQ(rig.value("gain"), 0.5f);

    apply(3000.0, 0.75, { "gain" });
    EXPECT_NEAR(rig.value("cutoff"), 3000.0f, 0.01f);
    // Still the 0.5 of the load before, not 0.75: a skipped id keeps its present value and does
    // not go to its default.
    EXPECT_EQ(rig.value("gain"), 0.5f);

    // A value that would silence the plug-in takes the default.
    for (const double bad : { nan, inf, -inf })
    {
        apply(bad, bad);
        // The upper end of the range, because the rig gives the cutoff a normalised default of 1.
        // The gain's default of 0.25 stays as it is on its linear scale.
        EXPECT_EQ(rig.value("cutoff"), 21000.0f) << bad;
        EXPECT_EQ(rig.value("gain"), 0.25f) << bad;
        EXPECT_TRUE(std::isfinite(rig.param("gain")->get_modulated_value())) << bad;
    }

    // A linear parameter that is close enough is left alone, a skewed one is set all the same.
    const test::LogCapture log;
    // The gain is 0.25 and the new value is only 0.0005 away, so it is ignored. The cutoff is at
    // 21000 already but is skewed and set again, which is why the log counts one parameter and not
    // two.
    apply(21000.0, 0.2505);
    EXPECT_EQ(rig.value("gain"), 0.25f);
    EXPECT_TRUE(log.contains("Ignored 1 many parameters because of equal value."));
}

TEST(ApplyState, EchoesOfALoadAreNoChangeButLaterChangesAre)
{
    PartRig rig;
    rig.state.set_dirty(true);
    // The copy is taken from a dirty state, yet the last argument decides: loaded with false, the
    // sound is clean.
    rig.state.set_plugin_state(rig.state.copy_state(), "switch sound", {}, false);
    EXPECT_FALSE(rig.state.is_dirty());

    // What widgets and the host echo until the load has settled does not count.
    rig.set("gain", 0.9f);
    // The flush carries the parameter's new value into the tree, where it would count as a change
    // if the load had settled.
    rig.flush();
    test::pump_messages();
    EXPECT_FALSE(rig.state.is_dirty());
    rig.load_settling.timerCallback();
    EXPECT_FALSE(rig.state.is_dirty());

    // The same steps as above, but after the settling, so now they are a change by the user.
    rig.set("gain", 0.1f);
    rig.flush();
    EXPECT_TRUE(rig.state.is_dirty());

    // An echo that has reached a parameter but not yet the tree when the load settles is still the load's.
    rig.state.set_plugin_state(rig.state.copy_state(), "switch sound", {}, false);
    test::pump_messages();
    // Set before the load settles but flushed after it. The state has to remember that this value
    // was already on its way.
    rig.set("gain", 0.3f);
    rig.load_settling.timerCallback();
    rig.flush();
    EXPECT_FALSE(rig.state.is_dirty());

    // A state that is marked dirty stays so.
    rig.state.set_plugin_state(rig.state.copy_state(), "switch sound", {}, true);
    test::pump_messages();
    rig.load_settling.timerCallback();
    EXPECT_TRUE(rig.state.is_dirty());
}

TEST(ApplyState, AnotherThreadWaitsOnlyUntilTheMessageThreadHasAppliedItAsAsked)
{
    PartRig rig;
    // With an editor open the load is left to the message thread, and the calling thread waits for
    // it.
    rig.num_open_editors = 1;
    auto tree = rig.state.copy_state();
    find_param_tree(tree, "gain").setProperty(StateIds::value, 0.75, nullptr);
    find_param_tree(tree, "cutoff").setProperty(StateIds::value, 7000.0, nullptr);
    // The tree asks for 7000, which differs from this value, so an ignored skip list would show.
    const float cutoff_before = rig.value("cutoff");

    bool applied_on_message_thread = false;
    // Notes which thread applies the state, at the moment just before it is set.
    rig.state._on_before_set_state.connect(&rig, [&] { applied_on_message_thread = on_message_thread(); });

    std::atomic<double> returned_ms { 0.0 };
    std::thread host { [&]
                       {
                           rig.state.set_plugin_state(tree, "switch sound", { "cutoff" }, true);
                           returned_ms = juce::Time::getMillisecondCounterHiRes();
                       } };

    // The host gives up after a second at the latest, so the thread can always be joined.
    const bool applied = test::pump_until([&] { return rig.value("gain") == 0.75f; });
    const auto applied_ms = juce::Time::getMillisecondCounterHiRes();
    host.join();

    ASSERT_TRUE(applied);
    EXPECT_TRUE(applied_on_message_thread);
    // Half of the second after which the host gives up. A call that returned by its timeout and
    // not because the load was done would exceed it.
    EXPECT_LT(returned_ms - applied_ms, 500.0);

    // The message thread skips what the host's thread was asked to skip, and marks the state as it was asked to.
    EXPECT_EQ(rig.value("cutoff"), cutoff_before);
    rig.load_settling.timerCallback();
    EXPECT_TRUE(rig.state.is_dirty());
}

TEST(ApplyState, TheValidationHostWithoutAnEditorHasTheStateAppliedOnItsOwnThread)
{
    struct ThreadNote : StateListener
    {
        // Called on the thread that applies the state, so the id kept here tells which one it was.
        void on_before_state_applied() override { thread = std::this_thread::get_id(); }
        std::thread::id thread;
    } note;

    test::set_host("pluginval");
    PartRig rig;
    rig.state.add_listener(&note);
    auto tree = rig.state.copy_state();
    find_param_tree(tree, "gain").setProperty(StateIds::value, 0.75, nullptr);

    std::thread::id host_thread;
    test::run_on_worker(
        [&]
        {
            host_thread = std::this_thread::get_id();
            rig.state.set_plugin_state(tree, "switch sound", {}, false);
        });

    EXPECT_EQ(note.thread, host_thread);
    EXPECT_EQ(rig.value("gain"), 0.75f);
}

TEST(ApplyState, ALoadThatTheMessageThreadNeverRanIsDroppedWithItsState)
{
    // Passes unless it crashes: the sanitizer builds of CI are what make a use after free or a leak here fail.
    auto rig = std::make_unique<PartRig>();
    // The open editor keeps the worker from applying the load itself, so the load is still queued
    // when the worker returns.
    rig->num_open_editors = 1;
    const auto tree = rig->state.copy_state();

    // The host gives up after a second; the state may be gone before the message thread comes round.
    test::run_on_worker([&] { rig->state.set_plugin_state(tree, "switch sound", {}, false); });
    // The state goes first and the messages are pumped afterwards, so the queued load is delivered
    // when its state no longer exists.
    rig.reset();
    test::pump_messages();
}

TEST(ApplyState, WithoutAnEditorTheHostsThreadAppliesALoadThatTheBusyMessageThreadHasNotTaken)
{
    PartRig rig;
    auto tree = rig.state.copy_state();
    find_param_tree(tree, "gain").setProperty(StateIds::value, 0.75, nullptr);

    // The message thread delivers nothing while the host waits, and the host goes on with the state applied.
    test::run_on_worker([&] { rig.state.set_plugin_state(tree, "switch sound", {}, false); });
    // No messages have been pumped yet, so the value can only have come from the worker.
    EXPECT_EQ(rig.value("gain"), 0.75f);

    // The posted load has been taken back: coming round late, it brings nothing back over a newer sound.
    find_param_tree(tree, "gain").setProperty(StateIds::value, 0.25, nullptr);
    // A newer load, made on the message thread itself. The pumping after it gives anything left
    // from the worker's load its chance to run.
    rig.state.set_plugin_state(tree, "switch sound", {}, false);
    test::pump_messages();
    EXPECT_EQ(rig.value("gain"), 0.25f);
}

TEST(NormaliseState, TheParametersMatchThoseOfTheInstance)
{
    test::StateRig rig { ParamBuilder("a", "A", "A").default01(0.5f), ParamBuilder("b", "B", "B"),
                         ParamBuilder("wet", "WET", "Wet") };

    juce::ValueTree tree { "Vusk_Plugin" };
    tree.appendChild(make_param_tree("foo", 1.0f), nullptr);
    tree.appendChild(make_param_tree("wet", 0.75f), nullptr);
    tree.appendChild(make_param_tree("foo", 2.0f), nullptr);
    tree.appendChild(juce::ValueTree { StateIds::PARTS }, nullptr);

    // Of the two nodes for "foo" the first stays, although this instance has no such parameter.
    // The missing "a" and "b" are put in front with their defaults, one before the other, so "b"
    // ends up first.
    tree = rig.state.normalise_state(tree);

    juce::StringArray params;
    for (const auto& child : tree)
        params.add(child.getType() + " " + child[StateIds::id].toString() + " " + child[StateIds::value].toString());
    // PARTS has neither id nor value, which leaves just the two separating spaces behind its type.
    EXPECT_EQ(params.joinIntoString(", "), "PARAM b 0.0, PARAM a 0.5, PARAM foo 1.0, PARAM wet 0.75, PARTS  ");
}

TEST(NormaliseState, OldEnvelopeValuesMoveIntoTheirParameters)
{
    test::StateRig rig { ParamBuilder("z00_main_adsr_A", "A", "A"), ParamBuilder("z01_ADSR_03_D", "D", "D") };

    auto tree = rig.state.copy_state();
    juce::ValueTree strip { StateIds::mod_strip };
    juce::ValueTree main_adsr { StateIds::MAIN_ADSR };
    make_dyn_param_tree(main_adsr, "A");
    main_adsr.getChild(0).setProperty(StateIds::value, 0.3, nullptr);
    make_dyn_param_tree(main_adsr, "unknown");
    // The source index becomes two digits of the parameter's id: index 3 and name "D" lead to
    // "z01_ADSR_03_D". The main envelope has no index and maps by name alone.
    juce::ValueTree adsr { StateIds::ADSR, { { StateIds::MOD_SRC_INDEX, 3 } } };
    make_dyn_param_tree(adsr, "D");
    adsr.getChild(0).setProperty(StateIds::value, 0.6, nullptr);
    strip.appendChild(main_adsr, nullptr);
    strip.appendChild(adsr, nullptr);
    tree.appendChild(strip, nullptr);

    // Read before normalising, while the old node still carries the id that the modulation below
    // points to.
    const auto a_id = get_object_id(main_adsr.getChild(0));
    tree.appendChild({ StateIds::MODS, {}, { { "MOD", { { StateIds::mod_dest_uuid, a_id } } } } }, nullptr);

    const test::LogCapture log;
    tree = rig.state.normalise_state(tree);

    // The value passes through a float on its way, so it equals 0.3f widened to double, which is
    // not the double 0.3.
    EXPECT_EQ(static_cast<double>(find_param_tree(tree, "z00_main_adsr_A")[StateIds::value]),
              static_cast<double>(0.3f));
    EXPECT_EQ(static_cast<double>(find_param_tree(tree, "z01_ADSR_03_D")[StateIds::value]), static_cast<double>(0.6f));
    // A modulation that aimed at the old node has to follow the value to its new parameter, or it
    // would lose its target.
    EXPECT_EQ(tree.getChildWithName(StateIds::MODS).getChild(0)[StateIds::mod_dest_uuid].toString(), "z00_main_adsr_A");
    EXPECT_TRUE(log.contains("Switched modulation dest_uid " + a_id + " to z00_main_adsr_A"));
    EXPECT_TRUE(log.contains("Ignored DYN PARAM "));
}
} // namespace zelk
