/*
 * Drives a preset table with synthetic mouse input and checks its grid arithmetic, scrolling,
 * reports and painting. The fixture connects four of the table's signals to one receiver, which
 * turns a report into text such as "clicked_left 3 P00003", so that tests can compare plain
 * strings. The table gets its clock and the last load through callbacks that read fixture fields,
 * which lets a test move time without waiting. Presets run down the rows of a column and then on
 * to the next column, counting from 0, so with 16 rows preset 70 is in column 4.
 */
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"
#include "zelk_lib/ui/widgets/PresetTableItem.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::Mouse;

// The number is padded to five digits, so user_file(3) is P00003.vusk and names sort in number
// order. The path is only composed here; no file is created.
juce::File user_file(int i)
{
    return PluginSpec::get_user_presets_folder().getChildFile("P" + juce::String(i).paddedLeft('0', 5) + ".vusk");
}

// Builds new PresetInfo objects on every call, even for the same count. The test of the current
// preset relies on that: an equal list built anew counts as a changed one.
juce::Array<PresetInfo> make_presets(int count)
{
    juce::Array<PresetInfo> list;
    for (int i = 0; i < count; ++i)
        list.add(
            PresetInfo(user_file(i).getFileNameWithoutExtension(), user_file(i), "USER", "<NO SUBDIRS>", "", "", {}));
    return list;
}

/// A table of 600 by 400 pixels, whose cells are 200 by 24, with the favourites, a clock that the test sets, and
/// what the table reports.
struct PresetTable : testing::Test
{
    PresetTable()
    {
        // Both callbacks read the fields at the moment of the call, so a later change to now_ms or
        // last_load reaches the table without assigning them again.
        table.now_ms = [this] { return now_ms; };
        table.get_last_load = [this] { return last_load; };
        table.setBounds(0, 0, 600, 400);
        for (auto* signal : { &table._on_preset_clicked_left, &table._on_preset_clicked_right,
                              &table._on_preset_double_clicked, &table._on_preset_fav_clicked })
        {
            signal->connect(&receiver,
                            [this, signal](const PresetInfo& info, int index)
                            {
                                // Keeps what follows "_on_preset_" in the signal's debug name,
                                // then adds the index and the preset's name. The strings expected
                                // in the tests depend on this format.
                                reports.add(signal->get_debug_name().fromLastOccurrenceOf("_on_preset_", false, false)
                                            + " " + juce::String(index) + " " + info.info->name);
                            });
        }
    }

    // Runs while the members are still being initialised, as an argument for table, so it is
    // static and touches nothing but the group it is given.
    static std::shared_ptr<PresetCollection> favourites_of(PresetCollectionGroup& collections)
    {
        collections.add_collection(favourites_name);
        return collections.get_favourites();
    }

    // Column ids count from 1 at the left of what is on screen, not from the first column of
    // presets. dynamic_cast passes a null through, so an empty cell gives false.
    bool is_cell(int column_id, int row)
    {
        return dynamic_cast<PresetTableItem*>(table.table.getCellComponent(column_id, row)) != nullptr;
    }

    // Throws where no cell is found, since a gtest ASSERT needs a function that returns void; the
    // exception fails the test before a null is dereferenced.
    PresetTableItem& cell(int index)
    {
        auto* found = table.get_cell_of(index);
        if (found == nullptr)
            throw std::runtime_error("the cell is not on screen");
        return *found;
    }

    // group and editor must stand before table, whose initialiser uses both. receiver stands after
    // it and is therefore destroyed first, while the signals it is connected to still exist.
    PresetCollectionGroup group { nullptr, PluginSpec::get_collections_folder(), std::nullopt };
    test::TestEditor editor;
    PresetTableWidget table { editor, favourites_of(group) };
    juce::int64 now_ms = 1'000'000;
    PresetTableWidget::LastLoad last_load;
    Receiver receiver;
    juce::StringArray reports;
};
} // namespace

TEST_F(PresetTable, FillsColumnByColumnAndScrollsByWholeColumns)
{
    struct Case
    {
        int presets;
        float n_rows, n_cols;
        int columns, positions;
        double step;
    };
    // Columns are presets divided by rows, rounded up; positions are columns minus shown columns
    // plus 1, but not below 0. For 100 presets, 100 / 16 gives 7 columns, 7 - 3 + 1 gives 5
    // positions, and the step is 1 / 5 = 0.2. Twenty presets need 2 columns, which fit, so the
    // step stays 1.
    const Case cases[] = {
        { 100, 16.0f, 3.0f, 7, 5, 0.2 }, { 20, 16.0f, 3.0f, 2, 0, 1.0 },
        { 0, 16.0f, 3.0f, 0, 0, 1.0 },   { 5, 0.0f, 3.0f, 5, 3, 1.0 / 3 }, // no rows count one
        { 5, 16.0f, 0.0f, 1, 1, 1.0 },                                     // no columns count one
        { 5, 0.0f, 0.0f, 5, 5, 0.2 },
    };
    for (const auto& c : cases)
    {
        table.n_rows = c.n_rows;
        table.n_cols = c.n_cols;
        table.resized();
        table.set_presets(make_presets(c.presets));
        const auto what = juce::String(c.presets) + " presets";
        EXPECT_EQ(table.column_count(), c.columns) << what;
        EXPECT_EQ(table.scroll_positions(), c.positions) << what;
        EXPECT_NEAR(table.get_column_step(), c.step, 1e-9) << what;
        EXPECT_EQ(table.get_current_index(), -1) << what;
    }
}

TEST_F(PresetTable, ShowsTheGridColumnsFromTheFirstOne)
{
    table.set_presets(make_presets(100));
    EXPECT_EQ(cell(0).get_index(), 0);
    EXPECT_EQ(cell(47).get_index(), 47);
    EXPECT_EQ(table.get_cell_of(48), nullptr);

    // Columns 4 to 6 now show, so the first preset is 4 * 16 = 64, and 99 is in column 6, row 3.
    // The row below it would be preset 100.
    table.set_first_column(4);
    EXPECT_EQ(cell(64).get_index(), 64);
    EXPECT_EQ(cell(99).get_index(), 99);
    EXPECT_EQ(table.get_cell_of(63), nullptr);
    EXPECT_FALSE(is_cell(3, 4)); // past the last preset

    // Column 4 does not exist in a list of 20, so the view returns to 0. The last preset, 19, is
    // in table column 2, row 3.
    table.set_presets(make_presets(20));
    EXPECT_EQ(table.get_first_column(), 0);
    EXPECT_FALSE(is_cell(3, 0));
    EXPECT_TRUE(is_cell(2, 3));
}

TEST_F(PresetTable, BringsTheCurrentPresetIntoViewWhenTheListChanges)
{
    const auto presets = make_presets(100);
    table.set_current_file(user_file(70).getFullPathName());
    table.set_presets(presets);
    EXPECT_EQ(table.get_current_index(), 70);
    // 70 / 16 puts the preset in column 4, and the view moves just far enough to make that the
    // last of the three shown.
    EXPECT_EQ(table.get_first_column(), 2);
    EXPECT_TRUE(table.is_current(70));

    table.set_first_column(0);
    // The same array given again is no change, so the scrolled place is kept although the current
    // preset is out of view.
    table.set_presets(presets);
    EXPECT_EQ(table.get_first_column(), 0);

    table.set_presets(make_presets(100));
    EXPECT_EQ(table.get_first_column(), 2);
}

TEST_F(PresetTable, TheWheelMovesByColumns)
{
    struct Case
    {
        int first_col;
        float delta_y;
        double start;
        int moved_to;
    };
    // A delta of 2 moves the bar by 0.6, three steps of 0.2. From column 4 it goes from 0.8 to
    // 0.2, which is column 1; at 0 a positive delta is clamped.
    const Case cases[] = { { 4, 2.0f, 0.2, 1 }, { 0, 2.0f, 0.0, 0 }, { 0, -2.0f, 0.6, 3 } };
    for (const auto& c : cases)
    {
        table.set_presets(make_presets(100));
        table.scroll_to(c.first_col == 4 ? 99 : 0);
        ASSERT_EQ(table.get_first_column(), c.first_col);
        Mouse(table).wheel(c.delta_y);
        EXPECT_NEAR(table.position_scrollbar.getCurrentRangeStart(), c.start, 1e-6) << c.delta_y;
        EXPECT_EQ(table.get_first_column(), c.moved_to) << c.delta_y;
    }
}

TEST_F(PresetTable, RowsShareTheHeightLeftByTheScrollBar)
{
    EXPECT_EQ(table.table.getRowHeight(), 24);
    // Above the bar 395 pixels remain. 395 / 16 rounds down to 24, and 16 rows of 24 take 384.
    EXPECT_EQ(table.table.getHeight(), 384);
    EXPECT_EQ(table.position_scrollbar.getBounds(), juce::Rectangle<int>(0, 395, 600, 4));

    table.n_rows = 0.0f;
    table.resized();
    EXPECT_EQ(table.table.getRowHeight(), 395);
}

TEST_F(PresetTable, CellsTellTheStarZoneARightClickAndALoadApart)
{
    table.set_presets(make_presets(20));
    auto& first = cell(0);
    ASSERT_EQ(first.getBounds().getWidth(), 200);
    ASSERT_EQ(first.getHeight(), 24);
    EXPECT_EQ(first.get_fav_icon_bounds(), juce::Rectangle<int>(10, 2, 19, 19));
    EXPECT_EQ(first.get_name_bounds(), juce::Rectangle<int>(44, 0, 160, 24));

    struct Case
    {
        float x;
        int buttons;
        const char* reported;
    };
    // The star's click zone is wider than its icon, which ends at 29: 32 still toggles, 33 is a
    // plain click. A right click is reported as such even on the star.
    const Case cases[] = {
        { 32.0f, Mouse::left, "fav_clicked 3 P00003" },
        { 33.0f, Mouse::left, "clicked_left 3 P00003" },
        { 10.0f, Mouse::right, "clicked_right 3 P00003" },
        { 150.0f, Mouse::right, "clicked_right 3 P00003" },
    };
    for (const auto& [x, buttons, reported] : cases)
    {
        reports.clear();
        Mouse(cell(3)).move_to({ x, 12.0f }).click(buttons);
        EXPECT_EQ(reports.joinIntoString(","), reported) << x;
    }

    // Quick clicks in the star zone toggle every time.
    reports.clear();
    Mouse(cell(3)).move_to({ 5.0f, 12.0f }).double_click();
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(PresetTable, ASecondClickSoonAfterLoadingIsADoubleClick)
{
    struct Case
    {
        const char* what;
        juce::int64 load_ms, wait_ms, after_load_ms;
        bool settling, same_file;
        const char* second;
    };
    // wait_ms passes before the load starts, load_ms while it runs and after_load_ms until the
    // second click. In the quick case that click comes 0 + 300 + 100 = 400 ms after the first.
    const Case cases[] = {
        { "quick", 300, 0, 100, true, true, "double_clicked 2 P00002" },
        { "after the load settled", 300, 0, 250, false, true, "" },
        { "the load came late", 50, 400, 100, true, true, "" },
        { "another file loaded", 300, 0, 100, true, false, "" },
    };
    table.set_presets(make_presets(20));
    for (const auto& c : cases)
    {
        table._on_preset_clicked_left.connect(
            &receiver,
            [this, &c](const PresetInfo& info, int)
            {
                // Stands in for the load that a first click causes: it happens inside the signal,
                // so the clock has moved on before the second click arrives.
                last_load = { c.settling, c.load_ms, c.same_file ? info.info->file : user_file(9) };
                now_ms += c.wait_ms + c.load_ms + c.after_load_ms;
            });
        reports.clear();
        Mouse(cell(2)).move_to({ 100.0f, 12.0f }).double_click();
        EXPECT_EQ(reports.joinIntoString(","),
                  juce::String("clicked_left 2 P00002") + (*c.second ? "," : "") + c.second)
            << c.what;
        receiver.unlink_all();
        table._on_preset_clicked_left.connect(
            &receiver, [this](const PresetInfo& info, int index)
            { reports.add("clicked_left " + juce::String(index) + " " + info.info->name); });
        now_ms += 10'000;
    }
}

TEST_F(PresetTable, MarksFavouritesAndTheCurrentPreset)
{
    const auto presets = make_presets(20);
    group.get_favourites()->set_contains(user_file(1).getFullPathName(), true);
    table.set_presets(presets);
    table.set_current_file(user_file(2).getFullPathName());
    EXPECT_FALSE(table.is_favourite(0));
    EXPECT_TRUE(table.is_favourite(1));
    // Index 25 is past the 20 presets; the table answers false and an empty name instead of
    // failing.
    EXPECT_FALSE(table.is_favourite(25));
    EXPECT_EQ(table.get_name(25), "");

    const auto on = test::colour_named("fav_icon");
    const auto off = test::colour_named("fav_icon_off");
    EXPECT_GT(test::count_pixels(test::render(cell(1)), on), 0);
    EXPECT_EQ(test::count_pixels(test::render(cell(0)), on), 0);
    EXPECT_GT(test::count_pixels(test::render(cell(0)), off), 0);

    // The current preset keeps its colour under the mouse.
    Mouse(cell(2)).enter();
    Mouse(cell(0)).enter();
    EXPECT_GT(test::count_pixels(test::render(cell(2)), test::colour_named("preset_item_selected")), 0);
    EXPECT_GT(test::count_pixels(test::render(cell(0)), test::colour_named("shade5")), 0);
}
} // namespace zelk
