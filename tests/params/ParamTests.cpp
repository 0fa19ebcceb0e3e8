/*
 * Exercises parameters from their definition in a table up to the host: values that belong to the
 * host, values that live in a state tree, the steps a user can take on one parameter, the registry
 * and the locks. Many tests build a rig from ParamBuilder objects, change a value on one side (the
 * parameter, the host's setValue or the tree) and read it on another. Announcements turns what
 * listeners hear into one string, so the order and number of events are compared along with the
 * values. Changes from a worker thread are announced only once messages run, so that test pumps
 * before it compares.
 */
#include "tests/support/HeapWatch.h"
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StateRig.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/params/ModulationDepthParam.h"
#include "zelk_lib/params/ParamLocks.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace zelk
{
namespace
{
ParamBuilder param(const juce::String& id)
{
    return { id, id.toUpperCase(), id + " name" };
}

ParamBuilder cutoff()
{
    // The skew centre puts 7000 at position 0.5, so the tests below can move between the two: 2000
    // is 0, 7000 is 0.5 and 21000 is 1. The default is the top end, 21000.
    return param("cutoff").range(2000.0f, 21000.0f).skew_centre(7000.0f).default01(1.0f);
}

juce::StringArray ids_in_host(const test::ParamRig& rig)
{
    juce::StringArray ids;
    // The cast is to a reference, so a parameter of another type throws and fails the test instead
    // of giving a null pointer.
    for (auto* host_param : rig.processor.getParameters())
        ids.add(dynamic_cast<juce::RangedAudioParameter&>(*host_param).paramID);
    return ids;
}

/// Writes down what a value announces: "(" and ")" for a gesture, and every position.
struct Announcements : Receiver
{
    explicit Announcements(FloatValue& value)
    {
        value._on_gesture_changed.connect(this, [this](bool starting) { events.add(starting ? "(" : ")"); });
        // The lambda keeps a reference to the value, so the value has to outlive the connection.
        // By the time of the call the value must already hold the announced position, because
        // listeners may read it back.
        value._on_value01_changed.connect(this,
                                          [this, &value](float value01)
                                          {
                                              EXPECT_TRUE(on_message_thread());
                                              EXPECT_NEAR(value.get_value01(), value01, 1e-6f);
                                              events.add(juce::String { value01, 2 });
                                          });
    }

    // The exchange leaves an empty list behind, so each call returns only what was heard since the
    // one before.
    juce::String take() { return std::exchange(events, {}).joinIntoString(" "); }

    juce::StringArray events;
};
} // namespace

TEST(ParamTable, TheHostSeesParametersByIdUnlessAllHaveAnIndex)
{
    const test::ParamRig mixed { param("b").order_index(0), param("a"), param("Z"), param("c").host_param(false) };
    // One missing index is enough for the indices to be ignored: "b" has 0 and still comes last.
    // Ids are sorted with capitals first, and "c" is kept from the host.
    EXPECT_EQ(ids_in_host(mixed), juce::StringArray("Z", "a", "b"));

    const test::ParamRig indexed { param("a").order_index(2), param("b").order_index(1), param("a").order_index(0) };
    // "a" keeps its first index, 2, and so follows "b" with 1. Had the last definition won, its
    // index 0 would have put "a" in front.
    EXPECT_EQ(ids_in_host(indexed), juce::StringArray("b", "a")) << "the first definition of an id wins";
}

TEST(ParamTable, ValuesAreWrittenAndReadAsText)
{
    struct Accessor : Value2StringAccessor
    {
        // Only "own" gets a text from here; for "x" the number itself is formatted.
        juce::String value_to_string(const juce::String& id, float) const override { return id == "own" ? "off" : ""; }
    } accessor;

    // Halves are rounded away from zero, 2.5 to "3" and -2.5 to "-3". A negative count of decimals
    // leaves the number as it is, and a unit also follows a text that came from the accessor.
    const std::tuple<const char*, float, int, const char*, const char*> written[] = {
        { "x", 0.5f, 2, "", "0.50" },       { "x", 7000.0f, 2, "", "7000.00" }, { "x", 2.5f, 0, "", "3" },
        { "x", -2.5f, 0, "", "-3" },        { "x", 250.0f, 0, "Hz", "250 Hz" }, { "x", 0.125f, -1, "", "0.125" },
        { "own", 1.0f, 2, "dB", "off dB" },
    };
    for (const auto& [id, value, decimals, unit, text] : written)
        EXPECT_EQ(format_param_value(id, &accessor, value, decimals, unit), text);

    // Leading spaces and a unit are skipped. Text without a number gives 0, and so does "nan",
    // which must not become a parameter's value.
    const std::pair<const char*, float> read[] = {
        { "0.75", 0.75f }, { "  12 Hz", 12.0f }, { "abc", 0.0f }, { "nan", 0.0f }
    };
    for (const auto& [text, value] : read)
        EXPECT_EQ(parse_param_value(text), value) << text;

    const test::ParamRig rig { cutoff().decimals(0).unit("Hz") };
    const auto& host_param = *rig.processor.getParameters()[0];
    // The 2 is the length the host asks for. The text is longer and is not cut.
    EXPECT_EQ(host_param.getText(0.5f, 2), "7000 Hz");
    EXPECT_NEAR(host_param.getValueForText("7000 Hz"), 0.5f, 1e-6f);
}

TEST(HostParameter, AGestureReachesHostAndListeners)
{
    test::ParamRig rig { cutoff() };
    auto& value = *rig.param("cutoff")->float_value;
    Announcements heard { value };

    rig.param("cutoff")->set_value_with_gesture(7000.0f);
    EXPECT_EQ(heard.take(), "( 0.50 )");
    // The raw value of the state is in real units, not a position.
    EXPECT_NEAR(rig.param_state.getRawParameterValue("cutoff")->load(), 7000.0f, 0.01f);
    EXPECT_EQ(value.undo_name, "Change Param cutoff name");

    // The first call moves the value from 7000 to 21000. The second finds it at its default and
    // stays silent, so one gesture is heard, not two.
    set_param_to_default(value);
    set_param_to_default(value);
    EXPECT_EQ(heard.take(), "( 1.00 )");
}

TEST(HostParameter, AutomationTouchesNoHeapAndIsAnnouncedLaterWithTheLatestValue)
{
    test::ParamRig rig { cutoff(), param("fixed").automatable(false) };
    const auto automated = rig.param("cutoff");
    Announcements heard { *automated->float_value };
    Announcements heard_fixed { *rig.param("fixed")->float_value };

    test::run_on_worker(
        [&]
        {
            // The watch starts on the worker, after the rig and the listeners have been built, so
            // what they allocate is not counted.
            const test::HeapWatch heap;
            for (const float value : { 2000.0f, 21000.0f, 7000.0f })
            {
                rig.set("cutoff", value);
                rig.set("fixed", 0.5f);
                EXPECT_NEAR(automated->get_modulated_value(), value, 0.01f);
            }
            EXPECT_EQ(heap.calls(), 0u);
        });
    // The new value could be read on the worker at once, but the listeners have heard nothing yet.
    EXPECT_EQ(heard.take(), "");

    ASSERT_TRUE(test::pump_until([&] { return !heard.events.isEmpty(); }));
    // One more round by hand: a change that was still pending, or announced again, would show up
    // as a second entry. The three writes end as one event with the last value, 7000, and "fixed"
    // stays silent.
    rig.registry.timerCallback();
    EXPECT_EQ(heard.take(), "0.50");
    EXPECT_EQ(heard_fixed.take(), "");
    EXPECT_LE(rig.registry.getTimerInterval(), 50);
}

TEST(HostParameter, TwoThreadsNeverLeaveTheNormalisedValueBehind)
{
    test::ParamRig rig { cutoff() };
    const auto& value = *rig.param("cutoff")->float_value;

    std::atomic<bool> done { false };
    std::thread reader { [&]
                         {
                             while (!done)
                                 juce::ignoreUnused(value.get_value01());
                         } };

    int mismatches = 0;
    for (int i = 0; i < 100000; ++i)
    {
        // Positions alternate between 0 and 1, and the first differs from the default of 1, so a
        // value left over from the previous write is always counted.
        const auto position = static_cast<float>(i % 2);
        rig.processor.getParameters()[0]->setValue(position);
        // The value is read twice, so one that is right at first and then falls back while the
        // other thread reads counts too.
        mismatches += (value.get_value01() != position) + (value.get_value01() != position);
    }
    // The reader loops until this is set, so it has to come before the join.
    done = true;
    reader.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(HostParameter, MayStayInTheReleasePoolAfterItsProcessorIsGone)
{
    // The pool is shared and counted by its users. This reference keeps it alive when the rig
    // goes; otherwise the parameter could be released along with it.
    const juce::SharedResourcePointer<ReleasePool> pool_of_another_instance;
    auto rig = std::make_unique<test::ParamRig>([](ParamTable& table) { cutoff().add(table); });
    // A weak pointer, so that the test itself does not keep the parameter alive.
    const std::weak_ptr kept = rig->param("cutoff");

    rig.reset();
    ASSERT_FALSE(kept.expired());
    pool_of_another_instance->timerCallback();
    EXPECT_TRUE(kept.expired());
}

TEST(ValueTreeParameter, FollowsItsNodeAndOnlyTheUsersChangesCanBeUndone)
{
    juce::UndoManager undo_manager;
    const auto tree = create_dyn_param_tree("rate");
    ValueTreeParameter value { tree, { 10.0f, 20.0f }, 0.5f, &undo_manager, "RATE" };
    Announcements heard { value };
    // The node receives the value in real units: position 0.5 between 10 and 20 is 15.
    EXPECT_EQ(static_cast<double>(tree[StateIds::value]), 15.0);

    value.set_value01(0.2f);
    EXPECT_EQ(heard.take(), "0.20 0.20");
    // The change was made without a gesture, so there is nothing to undo.
    EXPECT_FALSE(undo_manager.canUndo());

    set_value01_with_gesture(value, 7.0f);
    value.set_value(1.0f);
    // 7 is cut off at position 1 and heard twice within the gesture. The call after it finds that
    // position already set and is heard once.
    EXPECT_EQ(heard.take(), "( 1.00 1.00 ) 1.00");

    // Undo changes only the node, and the value follows it back to position 0.2, which is 10 + 0.2
    // * 10 = 12.
    undo_manager.undo();
    EXPECT_EQ(heard.take(), "0.20");
    EXPECT_EQ(value.get_value(), 12.0f);
}

TEST(ValueTreeParameter, ADepthWithoutAUsableValueStartsAtZero)
{
    // One node has no value and the other holds NaN. Both must give a depth of 0, which lies in
    // the middle of the range, at position 0.5.
    for (const auto& tree : { juce::ValueTree { "MOD" }, juce::ValueTree { "MOD", { { StateIds::value, NAN } } } })
    {
        const ModulationDepthParam depth { tree, nullptr, "mod_depth" };
        EXPECT_EQ(depth.get_value(), 0.0f);
        EXPECT_EQ(depth.get_value01(), 0.5f);
        EXPECT_EQ(depth.desc_id, "INVALID");
        EXPECT_EQ(depth.undo_name, "Change ModDepth mod_depth");
    }
}

TEST(ParamTable, AChoiceStartsAtTheBuildersDefaultAsAShareOfTheBuildersMaximum)
{
    struct Case
    {
        ParamBuilder builder;
        float default01;
    };
    // The default times the builder's maximum gives an index, and that index over the last one is
    // the new default. Without a range the maximum counts as 1: a default of 1 among three choices
    // is index 1, so 1 / 2 = 0.5, and a default of 0.5 falls to index 0. An index beyond the
    // choices, 9 of two, ends at the last.
    const Case cases[] = {
        { param("mode").choices({ "A", "B", "C" }), 0.0f },
        { param("mode").choices({ "A", "B", "C" }).default01(0.5f), 0.0f },
        { param("mode").choices({ "A", "B", "C" }).default01(1.0f), 0.5f },
        { param("mode").choices({ "A", "B", "C" }).range(0.0f, 2.0f).default01(1.0f), 1.0f },
        { param("mode").choices({ "A", "B", "C", "D", "E" }).range(0.0f, 4.0f).default01(0.5f), 0.5f },
        { param("mode").choices({ "A", "B" }).range(0.0f, 9.0f).default01(1.0f), 1.0f },
    };
    for (const auto& [builder, default01] : cases)
    {
        ParamTable table;
        builder.add(table);
        const auto& description = table.at("mode");
        // The range follows the number of choices, whatever the builder gave: two choices end at
        // 1, not at 9.
        EXPECT_EQ(description.range.end, static_cast<float>(description.choices.size() - 1));
        EXPECT_EQ(description.default01, default01) << description.choices.joinIntoString(",");
    }
}

TEST(PluginParam, EveryChoiceCanBeReachedHoweverManyThereAre)
{
    juce::StringArray names { "0" };
    while (names.size() < 64)
    {
        // The size is read before the name is added, so each name is its own index. Rigs are built
        // for 2 up to 64 choices.
        names.add(juce::String { names.size() });
        const test::ParamRig rig {
            param("mode").choices(names).range(0.0f, static_cast<float>(names.size() - 1)).default01(1.0f),
            param("dial")
        };
        const auto mode = rig.param("mode");

        for (const auto& name : names)
        {
            // The default is the last choice, so the first step has to wrap around to "0". The
            // positions are fractions such as 1/63, and their rounding must neither skip a choice
            // nor get stuck on one.
            mode->select_next_choice();
            ASSERT_EQ(mode->get_choice_text(), name) << "of " << names.size();
        }

        rig.param("dial")->select_next_choice();
        EXPECT_EQ(rig.value("dial"), 0.0f);
    }
}

TEST(PluginParam, RandomisingStaysNearbyOrCoversTheWholeRange)
{
    const test::ParamRig rig { param("dial"), param("mode").choices({ "A", "B", "C" }) };
    // A fixed seed makes each run draw the same numbers.
    juce::Random random { 7 };
    std::set<float> modes;
    std::set<float> far_values;
    std::set<bool> directions;

    for (int i = 0; i < 10000; ++i)
    {
        const float before = rig.value("dial");
        rig.param("dial")->randomize_param_values(0.3f, random);
        // The small excess over 0.3 leaves room for rounding in float.
        ASSERT_LE(std::abs(rig.value("dial") - before), 0.3001f);
        directions.insert(rig.value("dial") > before);

        rig.param("dial")->randomize_param_values(0.7f, random);
        far_values.insert(rig.value("dial"));
        // Three choices lie 0.5 apart in position, so a move of at most 0.1 would never leave the
        // current one. Still, each of them has to turn up.
        rig.param("mode")->randomize_param_values(0.1f, random);
        modes.insert(rig.value("mode"));
    }

    EXPECT_EQ(directions.size(), 2u);
    // The set is sorted, so its first and last entries are the lowest and highest values drawn.
    // The top end must be reached exactly, which Random::nextFloat alone does not do, as it stays
    // below 1.
    EXPECT_LT(*far_values.begin(), 0.01f);
    EXPECT_EQ(*far_values.rbegin(), 1.0f);
    // The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    EXPECT_EQ(modes, (std::set { 0.0f, 1.0f, 2.0f }));
}

TEST(ParamRegistry, ListsAndResetsSections)
{
    test::ParamRig rig { param("b").section("OSC"), param("a").section("OSC").default01(0.5f), cutoff() };
    // "cutoff" has no section, so it is not listed here, and the reset below must leave it at
    // 2000.
    EXPECT_EQ(rig.registry.get_sections(), juce::StringArray { "OSC" });
    EXPECT_EQ(rig.registry.get_param_ids_of_section("OSC"), juce::StringArray("a", "b"));
    EXPECT_EQ(rig.registry.get_default_value("cutoff"), 21000.0);
    EXPECT_EQ(rig.registry.get_default_value("absent"), 0.0);

    rig.set("a", 1.0f);
    rig.set("cutoff", 2000.0f);
    rig.registry.reset_section_to_default("OSC");
    EXPECT_EQ(rig.value("a"), 0.5f);
    EXPECT_EQ(rig.value("cutoff"), 2000.0f);
}

TEST(ParamRegistry, FollowsTheDynamicParametersOfTheState)
{
    test::StateRig rig { param("wet") };
    juce::ValueTree node { "NODE" };
    make_dyn_param_tree(node, "amt");
    make_dyn_param_tree(node, "unknown type");
    // This child carries the id of a parameter that the host already has. It must not replace that
    // parameter, nor take it along when the node is removed.
    node.appendChild({ StateIds::DYN_PARAM, { { StateIds::object_id, "wet" } } }, nullptr);
    const auto amount_id = get_object_id(node.getChild(0));

    rig.param_state.state.appendChild(node, nullptr);
    EXPECT_EQ(rig.value(amount_id), 1.0f);
    EXPECT_EQ(rig.registry.find_param(node, "amt"), rig.param(amount_id));
    EXPECT_EQ(rig.registry.find_param(node, "unknown type")->float_value->get_value(), 0.5f);
    EXPECT_EQ(rig.registry.find_param({}, "amt"), nullptr);
    // Dynamic parameters can be found by id but are not listed.
    EXPECT_EQ(rig.registry.get_param_ids(), juce::StringArray { "wet" });

    rig.param_state.state.removeChild(node, nullptr);
    EXPECT_FALSE(rig.registry.has_param(amount_id));
    EXPECT_TRUE(rig.registry.has_param("wet"));
}

TEST(ParamLocks, LiveInTheSettingsThatAllInstancesShare)
{
    const auto locked_ids = [](const std::function<void(ParamLocks&)>& change)
    {
        // Each call opens the settings anew, so the second knows of the first one's toggle only
        // through them. The locks hold on to the settings and are destroyed before them.
        SettingsFile settings { PluginSpec::get_settings_file(), PluginSpec::get_settings_options() };
        ParamLocks locks { settings };
        locks.add("wet_lock", { "wet" });
        locks.add("tone_lock", { "color", "wet" }, true);
        change(locks);
        return locks.get_locked_param_ids().joinIntoString(" ");
    };

    // "tone_lock" starts locked. With both locks on, "wet" appears twice, since ids are listed
    // lock by lock and duplicates stay.
    EXPECT_EQ(locked_ids([](ParamLocks& locks) { locks.toggle("wet_lock"); }), "wet color wet");
    // "wet_lock" is still on from the first call, so "wet" remains when "tone_lock" goes off.
    EXPECT_EQ(locked_ids([](ParamLocks& locks) { locks.toggle("tone_lock"); }), "wet");
}
} // namespace zelk
