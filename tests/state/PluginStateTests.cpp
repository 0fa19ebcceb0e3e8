/*
 * Tests the parts that keep a node of their own in the plugin's state tree, and the counts of user
 * actions kept in a stats file. A small part with two named values records which signals it hears
 * and whether a load is under way, which lets the tests watch the base class from a subclass. The
 * stats tests count transactions or save them, then parse the file again to see what was merged.
 */
#include "plugin/ThePluginState.h"
#include "tests/state/StateTestParts.h"
#include "tests/support/LogCapture.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/state/StateTree.h"
#include "zelk_lib/state/UserStats.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// A part with two named values, which notes whether a load was under way whenever it was told of one.
class NamedPart final : public PluginStateBase
{
public:
    NamedPart() : PluginStateBase { "NAMED", nullptr }
    {
        add("a", 1, _on_a);
        add("b", 2, _on_b);
        _on_a.connect(this, [this] { heard.add("a"); });
        _on_b.connect(this, [this] { heard.add("b"); });
    }

    // The body of a destructor runs before the members are destroyed, so the unlinking happens
    // while both signals still exist.
    ~NamedPart() override { unlink_all(); }

    bool repair_state(juce::ValueTree) override
    {
        // Taken during the call, since the flag is down again by the time set_plugin_state
        // returns.
        applying_while_repaired = is_applying();
        return true;
    }

    Signal<> _on_a;
    Signal<> _on_b;
    juce::StringArray heard;
    bool applying_while_repaired = false;
};
} // namespace

TEST(ThePluginState, HoldsOnlyAnIdAndTakesOverNodesOfItsOwnType)
{
    ThePluginState part { nullptr };
    const ThePluginState other { nullptr };
    const auto node = part.get_state_tree();

    EXPECT_TRUE(node.hasType(StateIds::KORB_SPECIFIC_STATE));
    ASSERT_EQ(node.getNumProperties(), 1);
    EXPECT_EQ(get_object_id(node).length(), 32);
    EXPECT_NE(get_object_id(node), get_object_id(other.get_state_tree()));

    EXPECT_TRUE(part.repair_state(juce::ValueTree { StateIds::KORB_SPECIFIC_STATE }));
    EXPECT_FALSE(part.repair_state(juce::ValueTree { "OTHER" }));
    EXPECT_FALSE(part.repair_state({}));
}

TEST(PluginStateBase, ANamedValueSignalsOnlyItsOwnChanges)
{
    NamedPart part;
    auto node = part.get_state_tree();
    EXPECT_EQ(static_cast<int>(node["b"]), 2);

    node.setProperty("b", 3, nullptr);
    node.setProperty("c", 3, nullptr);
    juce::ValueTree child { "CHILD" };
    node.appendChild(child, nullptr);
    // This property has the name of a value but sits on the child, so nothing may be heard.
    child.setProperty("a", 5, nullptr);
    EXPECT_EQ(part.heard.joinIntoString(" "), "b");

    const ThePluginState quiet { nullptr };
    quiet.get_state_tree().setProperty("a", 1, nullptr);
}

TEST(PluginStateBase, KnowsWhenAStateIsBeingApplied)
{
    test::StateRig rig { ParamBuilder("gain", "GAIN", "Gain") };
    NamedPart part;
    rig.state.add_part(&part);

    EXPECT_FALSE(part.is_applying());
    rig.state.set_plugin_state(rig.state.copy_state(), "switch sound", {}, false);
    EXPECT_TRUE(part.applying_while_repaired);
    EXPECT_FALSE(part.is_applying());
}

TEST(UserStats, CountsTransactionsByTheirFirstTwoWords)
{
    // The key is the first word, a space and the second word. An empty or missing word still
    // leaves the space, so "Undo" becomes "Undo " and a leading space makes the first word empty.
    const std::pair<const char*, const char*> cases[] = {
        { "Change patchname", "Change patchname" },
        { "Change Param Wet", "Change Param" },
        { "switch sound", "switch sound" },
        { "Undo", "Undo " },
        { " Change Param", " Change" },
        { "", " " },
    };
    for (const auto& [transaction, key] : cases)
    {
        UserStats stats;
        count_user_action(stats, transaction);
        count_user_action(stats, transaction);
        EXPECT_EQ(stats, (UserStats { { key, 2 } })) << transaction;
    }
}

TEST(UserStats, EachSessionAddsToTheTotalsInTheFile)
{
    const auto file = PluginSpec::get_use_stats_file();
    {
        const test::LogCapture log;
        save_user_stats({ { "Change patchname", 2 }, { "change Param", 1 } });
        EXPECT_TRUE(log.contains("Cant read global user stats, save session stats."));
    }

    const test::LogCapture log;
    // Counts add up by key, 2 + 3 = 5 for "Change patchname", while "change Param" and "Change
    // Param" differ in case and stay apart with 1 each.
    save_user_stats({ { "Change patchname", 3 }, { "Change Param", 1 } });
    EXPECT_EQ(user_stats_from_var(juce::JSON::parse(file)),
              (UserStats { { "Change Param", 1 }, { "Change patchname", 5 }, { "change Param", 1 } }));
    EXPECT_TRUE(log.contains("User Stats: global"));
    EXPECT_TRUE(log.contains("5: Change patchname"));
    EXPECT_LT(log.text().indexOf("1: Change Param"), log.text().indexOf("1: change Param"));
}

TEST(UserStats, AFileOfAnotherShapeIsReplacedByTheSession)
{
    // Two of these are near misses: matching lists behind another leading number, and two names
    // with a single count. Their "a" must not turn up in the result.
    const char* const foreign[] = {
        "[6327821, [\"a\"], [1]]", "[6327822, [\"a\", \"b\"], [1]]", "[6327822, [\"a\"]]", "{ \"a\": 1 }", "not json",
    };
    for (const auto* text : foreign)
    {
        const auto file = PluginSpec::get_use_stats_file();
        ASSERT_TRUE(file.replaceWithText(text));
        save_user_stats({ { "Change patchname", 1 } });
        EXPECT_EQ(user_stats_from_var(juce::JSON::parse(file)), (UserStats { { "Change patchname", 1 } })) << text;
    }
}
} // namespace zelk
