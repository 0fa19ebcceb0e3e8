/*
 * Checks the tag list through its row components and its toggle signal. The fixture gives the list
 * fixed bounds and turns each signal into a text such as "1 on", which the tests compare with the
 * list's own selection state. Rows are known by the index that adding them returned, and clearing
 * the list makes these indices start again at 0.
 */
#include "tests/support/Inspect.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::Mouse;

/// A list of 200 by 450 pixels, whose rows are 50 pixels high, and what it reports.
struct TagList : testing::Test
{
    TagList()
    {
        list.setBounds(0, 0, 200, 450);
        list._on_tag_toggle.connect(&receiver, [this](int row, bool selected)
                                    { toggles.add(juce::String(row) + (selected ? " on" : " off")); });
    }

    // Throws when the row has no component, since a reference can't stand for nothing. Clearing
    // the list can make an earlier result stale, so look the item up again afterwards.
    TagListItem& item(int row)
    {
        if (auto* found =
                test::find_descendant<TagListItem>(list, [row](const TagListItem& i) { return i.row == row; }))
            return *found;
        throw std::runtime_error("no item for the row");
    }

    // Declared first because the list is built from it and must be destroyed before it.
    test::TestEditor editor;
    TagListWidget list { editor };
    Receiver receiver;
    juce::StringArray toggles;
};
} // namespace

TEST_F(TagList, AnyClickFlipsItsRowAndSaysWhich)
{
    struct Case
    {
        bool selected;
        int buttons;
        const char* reported;
    };
    const Case cases[] = {
        { false, Mouse::left, "1 on" },
        { true, Mouse::left, "1 off" },
        { false, Mouse::right, "1 on" },
        { true, Mouse::left | juce::ModifierKeys::shiftModifier, "1 off" },
    };
    for (const auto& [selected, buttons, reported] : cases)
    {
        list.clear_items();
        // Row 0 stays unselected as a bystander: a click on row 1 must not touch it.
        list.add_item("AMBIENT", false);
        list.add_item("BASS", selected);
        toggles.clear();

        Mouse(item(1)).click(buttons);
        EXPECT_EQ(toggles.joinIntoString(","), reported) << reported;
        EXPECT_EQ(list.is_selected(1), !selected) << reported;
        EXPECT_FALSE(list.is_selected(0)) << reported;
    }
}

TEST_F(TagList, HoldsRowsOnlyUntilCleared)
{
    EXPECT_EQ(list.add_item("AMBIENT", true), 0);
    EXPECT_EQ(list.add_item("BASS", false), 1);
    EXPECT_EQ(list.getNumRows(), 2);
    EXPECT_EQ(list.get_item(1), "BASS");
    EXPECT_EQ(list.get_item(2), "");
    EXPECT_FALSE(list.is_selected(-1));

    // With two rows, 2 is one past the end, and such a click is to be ignored.
    list.listBoxItemClicked(2, Mouse(list).event());
    EXPECT_TRUE(toggles.isEmpty());

    list.clear_items();
    EXPECT_EQ(list.getNumRows(), 0);
    EXPECT_FALSE(list.is_selected(0));
    EXPECT_EQ(list.get_item(0), "");
    EXPECT_EQ(list.add_item("PAD", false), 0);
}

TEST_F(TagList, DrawsASelectedRowInItsOwnColour)
{
    list.add_item("AMBIENT", false);
    list.add_item("BASS", true);
    const auto normal = test::colour_named("text_off");
    const auto selected = test::colour_named("text_on");
    // With equal colours the pixel counts below would prove nothing.
    ASSERT_NE(normal, selected);

    const auto unselected_row = test::render(item(0));
    const auto selected_row = test::render(item(1));
    EXPECT_GT(test::count_pixels(unselected_row, normal), 0);
    EXPECT_EQ(test::count_pixels(unselected_row, selected), 0);
    EXPECT_GT(test::count_pixels(selected_row, selected), 0);

    // The text stands at the top left, after a margin of six pixels (3 % of the width), 35 pixels high.
    const auto text = test::painted_bounds(selected_row);
    EXPECT_GE(text.getX(), 6);
    EXPECT_LE(text.getX(), 9);
    EXPECT_LT(text.getY(), 7);
    EXPECT_LE(text.getBottom(), 36);
}
} // namespace zelk
