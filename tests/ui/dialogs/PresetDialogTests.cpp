/*
 * Drives the preset dialog inside a real editor, from the right click that opens it to filters,
 * search, favourites, loading, renaming and deleting. A small library of presets is written to
 * disk first, then the plug-in starts and the dialog lists them. Tests click widgets or call the
 * dialog's actions directly, pump the messages and then compare the widgets, the browser, the
 * plug-in state and the files. Indices into the list hold only until it is filtered or refreshed,
 * and a new opening replaces the dialog, so the helpers look both up afresh on each call.
 */
#include "plugin/TheModel.h"
#include "tests/support/Inspect.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/rig/EditorRig.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/dialogs/FileExistsDialog.h"
#include "zelk_lib/ui/dialogs/PresetDialog.h"
#include "zelk_lib/ui/layout/Frame.h"
#include "zelk_lib/ui/widgets/CrossWidget.h"
#include "zelk_lib/ui/widgets/PresetTableItem.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

juce::File user_file(const juce::String& path)
{
    return PluginSpec::get_user_presets_folder().getChildFile(path);
}

/// Four user presets and a factory one, on disk before the plug-in starts.
struct Library
{
    // The file members are initialised before this body runs. As the first base of DialogRig it
    // also runs before EditorRig, whose processor would otherwise start without these presets.
    Library()
    {
        // ANN has two of the five presets and two have PAD in their names, so a filter on either
        // leaves a count of 2, which differs from both the full list and a single hit.
        write_preset(warm, PresetMetadata { "ANN", "", { "PADS", "WARM" } });
        write_preset(cold, PresetMetadata { "BOB", "", { "PADS", "THIN" } });
        write_preset(keys, PresetMetadata { "ANN", "", { "KEYS", "BRIGHT" } });
        write_preset(bass, PresetMetadata { "CID", "", { "BASS" } });
        write_preset(deep, PresetMetadata { "MOVARINE", "", { "FX" } });
    }

    juce::File warm = user_file("PADS/WARM PAD.vusk");
    juce::File cold = user_file("PADS/COLD PAD.vusk");
    juce::File keys = user_file("KEYS/BRIGHT KEYS.vusk");
    // This one lies directly in the user folder, not in a subfolder like the other user presets.
    juce::File bass = user_file("DEEP BASS.vusk");
    juce::File deep = PluginSpec::get_factory_presets_folder().getChildFile("DEEP.vusk");
};

/// An editor at 800 pixels whose preset name has been right-clicked.
struct DialogRig : Library, EditorRig
{
    DialogRig()
    {
        // Connected before the editor opens, so that messages raised during the opening are kept
        // as well.
        processor->get_user_message()._on_message.connect(&receiver,
                                                          [this](const UserMessage::Msg& msg) { messages.add(msg); });
        open().setSize(800, 800);
        open_by_right_click();
    }

    void open_by_right_click()
    {
        Mouse(get("patch_name")).click(Mouse::right);
        pump_messages();
    }

    TheModel& model() { return *processor->get_the_model(); }
    PresetBrowser& browser() { return *model().get_preset_browser(); }
    PresetCollection& favourites() { return *model().get_collections()->get_favourites(); }
    // There is no dialog until the preset name has been right-clicked, and each opening makes
    // another one. A reference kept across an opening would be left dangling.
    PresetDialog& dialog() { return *editor->get_preset_dialog(); }
    PresetDialogUix& uix() { return dialog().uix; }

    template <typename Widget = Layoutable>
    Widget& widget(const juce::String& id)
    {
        // The cast gives null for an unknown id as well as for a widget of another type, so both
        // end in the exception and not in a null reference.
        auto* found = dynamic_cast<Widget*>(dialog().kit.get(id));
        if (found == nullptr)
            throw std::out_of_range("no widget " + id.toStdString());
        return *found;
    }

    PresetTableWidget& table() { return widget<PresetTableWidget>("preset_table"); }
    juce::String text_of(const juce::String& id) { return widget<TextLabel>(id).text; }
    juce::String param(const juce::String& id, const juce::String& key)
    {
        const auto* value = widget(id).find_string_param(key);
        // The marker tells a parameter that is not set from one that is set to an empty string.
        return value != nullptr ? *value : "<none>";
    }

    int index_of(const juce::File& file)
    {
        // The position is that in the list as filtered now, and negative if the preset is not in
        // it.
        return index_of_preset_file(browser().get_current_list(), file.getFullPathName());
    }

    /// The cell of a listed preset; a click at `x_share` of its width lands in its star zone below 0.2.
    PresetTableItem& cell_of(const juce::File& file)
    {
        auto* cell = table().get_cell_of(index_of(file));
        if (cell == nullptr)
            throw std::out_of_range("no cell for " + file.getFullPathName().toStdString());
        return *cell;
    }

    void click_cell(const juce::File& file, float x_share, int buttons = Mouse::left)
    {
        auto& cell = cell_of(file);
        // The share is turned into pixels of the actual cell, so clicks stay in their zone
        // whatever the column width: 0.1 hits the star and 0.6 the name.
        Mouse(cell).move_to({ static_cast<float>(cell.getWidth()) * x_share, cell.getHeight() * 0.5f }).click(buttons);
        pump_messages();
    }

    /// Clicks the row of the value in a filter list, with any buttons and keys.
    void click_value(int slot, const juce::String& value, int modifiers = Mouse::left)
    {
        auto& list = widget<TagListWidget>("preset_slot_" + juce::String(slot));
        for (int row = 0; row < list.getNumRows(); ++row)
            if (list.get_item(row) == value)
            {
                // The row components are descendants of the list, not values in it, so the one to
                // click is found by the row it currently shows.
                if (auto* item = find_descendant<TagListItem>(list, [row](const TagListItem& found)
                                                              { return found.row == row; }))
                {
                    Mouse(*item).click(modifiers);
                    pump_messages();
                    // Leaves at once, because the click may have rebuilt the list and neither the
                    // item nor the row can be relied on any more.
                    return;
                }
            }
        throw std::out_of_range("no row " + value.toStdString());
    }

    juce::StringArray values_of(int slot, bool selected_only)
    {
        auto& list = widget<TagListWidget>("preset_slot_" + juce::String(slot));
        juce::StringArray values;
        // Values come in list order, not in the order they were clicked, and the expected lists
        // follow that.
        for (int row = 0; row < list.getNumRows(); ++row)
            if (!selected_only || list.is_selected(row))
                values.add(list.get_item(row));
        return values;
    }

    /// The prompt that a menu's rename has opened.
    static juce::AlertWindow& prompt()
    {
        // A prompt runs modally, so it is found as the current modal component without the dialog
        // having to hand it out.
        auto* window = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent());
        if (window == nullptr)
            throw std::runtime_error("no prompt");
        return *window;
    }

    static void answer(juce::AlertWindow& window, const juce::String& name, const juce::String& button)
    {
        window.getTextEditor("PATCH_NAME")->setText(name);
        for (auto* child : window.getChildren())
            if (auto* found = dynamic_cast<juce::TextButton*>(child);
                found != nullptr && found->getButtonText() == button)
                Mouse(*found).click();
        // The prompt goes away while messages are pumped, so the window reference must not be used
        // after this.
        pump_messages();
    }

    Receiver receiver;
    juce::Array<UserMessage::Msg> messages;
};

TEST(PresetDialog, OpensOnARightClickOnThePresetNameWhileALeftClickKeepsTheMenu)
{
    Library library;
    EditorRig rig;
    auto& editor = rig.open();
    Mouse(rig.get("patch_name")).click();
    pump_messages();
    // A menu left open would still be active when the right click below arrives.
    juce::PopupMenu::dismissAllActiveMenus(); // the presets menu
    EXPECT_EQ(editor.get_preset_dialog(), nullptr);

    Mouse(rig.get("patch_name")).click(Mouse::right);
    pump_messages();
    ASSERT_NE(editor.get_preset_dialog(), nullptr);
    // A weak pointer watches the first dialog without owning it; a shared one would keep it alive
    // and expired() could never become true.
    const std::weak_ptr<PresetDialog> first = editor.get_preset_dialog();
    EXPECT_TRUE(first.lock()->is_shown());
    auto& master = *editor.main_kit.get("ogl_master");
    EXPECT_EQ(first.lock()->getBounds(), master.getLocalBounds());

    // Each opening makes a new dialog; saving closes it.
    Mouse(rig.get("patch_name")).click(Mouse::right);
    pump_messages();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(editor.get_preset_dialog()->is_shown());
    editor.open_save_dialog({}, [](const juce::File&) {});
    // The dialog object is still there after saving opens, merely hidden, so the pointer can be
    // used here.
    EXPECT_FALSE(editor.get_preset_dialog()->is_shown());
}

TEST(PresetDialog, SitsBetweenTopAndBottomAndClosesOnlyFromItsDimmedArea)
{
    DialogRig rig;
    auto& dialog = rig.dialog();
    auto& master = *rig.editor->main_kit.get("ogl_master");
    // A height of 600 turns the shares below into whole pixels.
    master.setSize(800, 600);

    // Top and bottom are shares of the height: 0.1 and 0.2 take 60 and 120 pixels and leave 420.
    // In the last case they add up to more than the whole, so the height stops at zero and the
    // upper edge gives way to the bottom margin, at 600 - 360 = 240 and not at 420.
    const struct
    {
        float top, bottom;
        juce::Rectangle<int> bounds;
    } cases[] = { { 0.0f, 0.0f, { 0, 0, 800, 600 } },
                  { 0.1f, 0.2f, { 0, 60, 800, 420 } },
                  { 0.7f, 0.6f, { 0, 240, 800, 0 } } };
    for (const auto& [top, bottom, bounds] : cases)
    {
        dialog.set_float_param("top", top);
        dialog.set_float_param("bottom", bottom);
        EXPECT_EQ(dialog.get_bounds_in(master), bounds) << top << " " << bottom;
    }
    dialog.set_float_param("top", 0.0f);
    dialog.set_float_param("bottom", 0.0f);
    // The parameters were changed without a new layout, and the clicks below need the widgets to
    // be where the dialog now puts them.
    dialog.resized();

    // Clicks on the table and on a label inside the dialog must not count as clicks on the dimmed
    // area, which is hit further down at (3, 3).
    Mouse(rig.table()).click();
    Mouse(rig.widget("preset_cnt").component()).click();
    EXPECT_TRUE(dialog.is_shown());
    Mouse(dialog).move_to({ 3.0f, 3.0f }).click();
    EXPECT_FALSE(dialog.is_shown());
    // Closing a closed dialog is allowed and changes nothing.
    dialog.close();
    EXPECT_FALSE(dialog.is_shown());

    // A rebuild of the kit keeps it as it was.
    for (const bool shown : { false, true })
    {
        if (shown)
            dialog.show();
        // Reading the layout again rebuilds the widgets while the dialog is hidden in the first
        // round and shown in the second; neither may flip. The table helper throws if its widget
        // is missing, which is what the last check relies on.
        rig.editor->layout_reader.add(dialog.kit);
        EXPECT_EQ(dialog.is_shown(), shown);
        EXPECT_NO_THROW(rig.table()) << "the table is placed again";
    }
}

TEST(PresetDialog, ShowsTheBrowsersSlotsListAndCount)
{
    DialogRig rig;
    const juce::StringArray labels { "PACK", "TYPE", "CHARACTER", "AUTHOR" };
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(rig.text_of("preset_slot_label_" + juce::String(slot)), labels[slot]);
    EXPECT_EQ(rig.values_of(0, false), (juce::StringArray { "USER", "FACTORY" }));
    // Both packs start out selected, yet reset is shown inactive: this is the resting state and
    // not a filter.
    EXPECT_EQ(rig.values_of(0, true), (juce::StringArray { "USER", "FACTORY" }));
    EXPECT_EQ(rig.values_of(3, false), (juce::StringArray { "ANN", "BOB", "CID", "MOVARINE" }));
    EXPECT_EQ(rig.text_of("preset_cnt"), "5 PRESETS");
    EXPECT_EQ(rig.param("reset", "text_clr"), "preset_btn_text_inactive");
    EXPECT_EQ(rig.param("clear_search_word", "cross_clr"), "preset_text_search_inactive");

    // Each list holds exactly the table's presets; the count follows.
    rig.click_value(3, "ANN");
    // Clicking one author leaves the others in the list, unselected. The two presets by ANN are
    // WARM PAD and BRIGHT KEYS.
    EXPECT_EQ(rig.values_of(3, true), juce::StringArray { "ANN" });
    EXPECT_EQ(rig.text_of("preset_cnt"), "2 PRESETS");
    EXPECT_EQ(rig.param("reset", "text_clr"), "preset_btn_text_active");
}

TEST(PresetDialog, PlainClicksSoloShiftAndRightClicksAddAndResetClearsEverything)
{
    DialogRig rig;
    // The steps build on each other. A plain click selects its value alone, shift and the right
    // button add, and shift on a selected value takes it out. The fifth step therefore drops ANN,
    // and the sixth, a plain click on the sole selected value, clears the selection.
    const struct
    {
        const char* value;
        int modifiers;
        juce::StringArray selected;
    } steps[] = {
        { "ANN", Mouse::left, { "ANN" } },
        { "BOB", Mouse::left | juce::ModifierKeys::shiftModifier, { "ANN", "BOB" } },
        { "CID", Mouse::right, { "ANN", "BOB", "CID" } },
        { "BOB", Mouse::left | juce::ModifierKeys::shiftModifier, { "ANN", "CID" } },
        { "CID", Mouse::left, { "CID" } },
        { "CID", Mouse::left, {} },
    };
    for (const auto& [value, modifiers, selected] : steps)
    {
        rig.click_value(3, value, modifiers);
        EXPECT_EQ(rig.values_of(3, true), selected) << value;
    }

    // Typing searches at every key; the cross and reset clear it.
    auto& search = rig.widget<TextLabel>("search_word");
    int updates = 0;
    // Counts the browser's updates, so that three keys must give three searches and not one at the
    // end.
    rig.browser()._on_updated.connect(&rig.receiver, [&updates] { ++updates; });
    search.showEditor();
    for (const auto* key : { "p", "a", "d" })
    {
        // Fetched anew for each key: the search refreshes the dialog, which must not take the
        // editor away from someone still typing.
        auto* editor = search.getCurrentTextEditor();
        ASSERT_NE(editor, nullptr) << "the search field lost its editor before " << key;
        editor->insertTextAtCaret(key);
        pump_messages();
    }
    EXPECT_EQ(updates, 3);
    // The word is kept as typed, while the search ignores case: "pad" finds WARM PAD and COLD PAD.
    EXPECT_EQ(rig.browser().get_search_word(), "pad");
    EXPECT_EQ(rig.text_of("preset_cnt"), "2 PRESETS");
    EXPECT_EQ(rig.param("search_word_frame", "frame_clr"), "preset_text_search_active");
    EXPECT_EQ(rig.param("clear_search_word", "cross_clr"), "remove_cross_active");
    search.hideEditor(true);

    Mouse(rig.widget("clear_search_word").component()).click();
    pump_messages();
    EXPECT_EQ(rig.browser().get_search_word(), "");
    EXPECT_EQ(rig.text_of("search_word"), "");

    // Escape gives up the typing: the search follows the field back to what it showed before, empty or not.
    const auto type_and_escape = [&](const char* typed)
    {
        search.showEditor();
        auto* editor = search.getCurrentTextEditor();
        // A failed assertion returns from the lambda alone; the test itself goes on.
        ASSERT_NE(editor, nullptr) << typed;
        editor->insertTextAtCaret(typed);
        pump_messages();
        editor->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
        pump_messages();
        EXPECT_EQ(search.getCurrentTextEditor(), nullptr) << typed;
    };
    // The field was empty before this typing, so Escape has to bring back the empty search and the
    // full list, although "pad" had already been searched for.
    type_and_escape("pad");
    EXPECT_EQ(rig.browser().get_search_word(), "");
    EXPECT_EQ(rig.text_of("search_word"), "");
    EXPECT_EQ(rig.text_of("preset_cnt"), "5 PRESETS");
    EXPECT_EQ(rig.param("clear_search_word", "cross_clr"), "preset_text_search_inactive");
    search.showEditor();
    search.getCurrentTextEditor()->insertTextAtCaret("WARM");
    // Passing false keeps the typed text, so WARM is what the field shows when the next typing
    // starts and what Escape must restore.
    search.hideEditor(false);
    type_and_escape("ER");
    EXPECT_EQ(rig.text_of("search_word"), "WARM");
    EXPECT_EQ(rig.browser().get_search_word(), "WARM");
    Mouse(rig.widget("clear_search_word").component()).click();
    pump_messages();

    // Sets a tag, a search word and the favourites filter together, so that one reset has to clear
    // three different kinds.
    rig.click_value(1, "PADS");
    rig.browser().set_search_word("WARM");
    Mouse(rig.widget("preset_fav").component()).click();
    pump_messages();
    EXPECT_TRUE(rig.browser().has_collection_filter());
    Mouse(rig.widget("reset").component()).click();
    pump_messages();
    // Starts at slot 1 because slot 0 holds the packs, which are selected in the resting state.
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_TRUE(rig.values_of(slot, true).isEmpty()) << slot;
    EXPECT_FALSE(rig.browser().has_collection_filter());
    EXPECT_EQ(rig.text_of("search_word"), "");
    EXPECT_EQ(rig.text_of("preset_cnt"), "5 PRESETS");
}

TEST(PresetDialog, LoadsMarksFavouritesListsOnlyThemAndClosesOnADoubleClick)
{
    DialogRig rig;
    auto& state = *rig.model().get_state();

    // At 0.1 of the width the click lands in the star zone, so it marks the preset and must leave
    // the loaded patch alone.
    rig.click_cell(rig.keys, 0.1f);
    EXPECT_TRUE(rig.favourites().contains(rig.keys.getFullPathName(), true)) << "the star zone";
    EXPECT_TRUE(rig.table().is_favourite(rig.index_of(rig.keys)));
    EXPECT_NE(state.get_patch_filename(), rig.keys.getFullPathName()) << "a star loads nothing";

    // The label toggles the filter just as the button does; both ways are used here, one to switch
    // it on and the other to switch it off.
    Mouse(rig.widget("preset_fav_label").component()).click();
    pump_messages();
    EXPECT_EQ(rig.text_of("preset_cnt"), "1 PRESETS");
    EXPECT_TRUE(rig.widget<juce::Button>("preset_fav").getToggleState());
    EXPECT_EQ(rig.param("preset_fav_label", "text_clr"), "fav_icon");
    Mouse(rig.widget("preset_fav").component()).click();
    pump_messages();
    EXPECT_EQ(rig.text_of("preset_cnt"), "5 PRESETS");
    EXPECT_FALSE(rig.widget<juce::Button>("preset_fav").getToggleState());

    // Both clicks at one moment, and the second while the load settles, however long this machine takes to load:
    // the lengths of both windows are the table's tests' business.
    rig.table().now_ms = [] { return juce::int64 { 1'000'000 }; };
    rig.click_cell(rig.warm, 0.6f);
    EXPECT_EQ(state.get_patch_filename(), rig.warm.getFullPathName());
    EXPECT_TRUE(rig.dialog().is_shown());
    auto& settling = rig.model().get_load_settling();
    // Holds the model in its settling state around the second click, so the click is tested during
    // a load and not after one.
    settling.begin();
    rig.click_cell(rig.warm, 0.6f);
    settling.end();
    EXPECT_FALSE(rig.dialog().is_shown()) << "the second click on the preset just loaded";
    // The mark appears some time after the click, so this waits up to two seconds for it instead
    // of pumping once.
    EXPECT_TRUE(pump_until([&] { return rig.table().is_current(rig.index_of(rig.warm)); }, 2000))
        << "marked once the load has settled";
    // The double click has closed the dialog, and the star click that follows needs it open again.
    rig.dialog().show();

    rig.click_cell(rig.keys, 0.1f);
    EXPECT_FALSE(rig.favourites().contains(rig.keys.getFullPathName(), true));
}

TEST(PresetDialog, OffersRenameAndDeleteForTheUsersOwnPresetsOnly)
{
    // Declared before the rig, so it captures the log from the start of the plug-in and is
    // destroyed after it.
    const LogCapture log;
    DialogRig rig;
    // Flattens the menu into one line, with '|' between entries and '-' for a separator, so that
    // order and grouping are compared too.
    const auto menu_of = [&](const juce::File& file)
    { return describe(rig.uix().build_preset_menu(rig.browser().get_current_list()[rig.index_of(file)]), "|"); };
    EXPECT_EQ(menu_of(rig.deep), "LOAD|-|REVEAL IN DIR|MAKE THIS THE INIT PATCH");
    EXPECT_EQ(menu_of(rig.warm), "LOAD|-|REVEAL IN DIR|MAKE THIS THE INIT PATCH|RENAME PATCH|-|DELETE PATCH");

    // The setting holds the full path, and a factory preset is accepted as well, although it
    // cannot be renamed or deleted.
    rig.uix().make_init_patch(rig.deep);
    EXPECT_EQ(rig.model().get_settings().getValue(SettingsKeys::INIT_PATCH), rig.deep.getFullPathName());

    // A copy taken while the file exists. The file is then deleted behind the browser's back, so
    // the list still offers it and the check has to happen when the menu is asked for.
    const auto gone = rig.browser().get_current_list()[rig.index_of(rig.bass)];
    ASSERT_TRUE(rig.bass.deleteFile());
    rig.uix().show_preset_menu(gone, rig.index_of(rig.bass));
    EXPECT_TRUE(log.contains("Can't load patch " + rig.bass.getFullPathName() + " as file not exists."));
    // The call returns true if it had a menu to dismiss, so false shows that none was open.
    EXPECT_EQ(juce::PopupMenu::dismissAllActiveMenus(), false) << "no menu opened";
}

TEST(PresetDialog, RenamesInItsFolderWithTheFavouriteAndTheLoadedSoundFollowing)
{
    DialogRig rig;
    rig.favourites().set_contains(rig.warm.getFullPathName(), true);
    // Copied before the load and the rename, so it goes on describing the old file.
    const auto info = rig.browser().get_current_list()[rig.index_of(rig.warm)];
    auto& state = *rig.model().get_state();
    rig.click_cell(rig.warm, 0.6f);
    // Waits for the load to settle first; the dirty flag read below could otherwise change for
    // reasons that have nothing to do with renaming.
    ASSERT_TRUE(pump_until([&] { return rig.table().is_current(rig.index_of(rig.warm)); }, 2000));
    // Whatever the flag is now, the rename has to leave it so.
    const bool dirty = state.is_dirty();

    // CANCEL gives up; OK renames, and the browser lists the new file at once.
    rig.uix().rename_preset(info);
    DialogRig::answer(DialogRig::prompt(), "Other", "CANCEL");
    EXPECT_TRUE(rig.warm.existsAsFile());

    rig.uix().rename_preset(info);
    EXPECT_EQ(DialogRig::prompt().getTextEditor("PATCH_NAME")->getText(), "WARM PAD");
    DialogRig::answer(DialogRig::prompt(), "Velvet Pad", "OK");
    const auto velvet = user_file("PADS/Velvet Pad.vusk");
    EXPECT_TRUE(velvet.existsAsFile());
    EXPECT_FALSE(rig.warm.existsAsFile());
    EXPECT_TRUE(rig.favourites().contains(velvet.getFullPathName(), true));
    EXPECT_FALSE(rig.favourites().contains(rig.warm.getFullPathName(), true));
    // The file and the favourite have moved already, but the list is compared only after the
    // pending messages have run.
    pump_messages();
    EXPECT_GE(rig.index_of(velvet), 0);
    EXPECT_LT(rig.index_of(rig.warm), 0);
    EXPECT_EQ(state.get_patch_filename(), velvet.getFullPathName());
    EXPECT_EQ(state.get_current_file(), velvet);
    // The editor shows the name in upper case, while the file keeps the letters as typed.
    EXPECT_EQ(rig.get<TextLabel>("patch_name").text, "VELVET PAD");
    EXPECT_EQ(state.is_dirty(), dirty);

    // Another letter case alone moves nothing; no name leads out of the preset's folder.
    rig.uix().rename_preset_to(velvet, "velvet pad", "VELVET PAD");
    EXPECT_TRUE(velvet.existsAsFile());
    // Follows the one preset through the loop, because each accepted name gives it a new file to
    // start from.
    auto preset = velvet;
    // These would climb two folders up, name the parent folder, start at the home folder and give
    // an absolute path, if they were taken as paths.
    for (const auto* typed : { "../../ESCAPED", "..", "~/HOME", "/tmp/x" })
    {
        rig.uix().rename_preset_to(preset, typed, "VELVET PAD");
        const auto files = velvet.getParentDirectory().findChildFiles(juce::File::findFiles, false, "*.vusk");
        // Must stop the test on failure, since the next line indexes both files. The folder holds
        // COLD PAD and the renamed preset, so whichever is not COLD PAD is the one to go on with.
        ASSERT_EQ(files.size(), 2) << typed;
        preset = files[0] == rig.cold ? files[1] : files[0];
    }
    // Counts all files below the user folder, so a preset that had slipped into another subfolder,
    // or a leftover copy, would show as well.
    EXPECT_EQ(PluginSpec::get_user_presets_folder().findChildFiles(juce::File::findFiles, true, "*").size(), 4);
}

TEST(PresetDialog, ATakenNameAsksWhetherToReplaceOrToVersionize)
{
    DialogRig rig;
    rig.favourites().set_contains(rig.cold.getFullPathName(), true);
    // Kept so that the content can be recognised at the end, after it has moved through two other
    // names.
    const auto warm_bytes = rig.warm.loadFileAsString();

    // Another preset's name in other letter case is taken too, though the disk would take both.
    const auto ask = [&](const char* button)
    {
        rig.uix().rename_preset_to(rig.warm, juce::String(button) == "cancel" ? "cold pad" : "COLD PAD", "WARM PAD");
        const auto& question = rig.editor->get_file_exists_dialog();
        // Leaves only the lambda if no question is shown, before the click would use a null
        // dialog.
        ASSERT_TRUE(question != nullptr && question->is_shown()) << button;
        Mouse(*question->kit.get_component(button)).click();
        pump_messages();
    };

    // Cancel leaves both files and the favourite of the preset that holds the name.
    ask("cancel");
    EXPECT_TRUE(rig.warm.existsAsFile());
    EXPECT_TRUE(rig.favourites().contains(rig.cold.getFullPathName(), true));

    // Versionize moves the preset to the next free name, with a number behind the one asked for,
    // and leaves the existing COLD PAD as it is.
    ask("versionize");
    const auto version = user_file("PADS/COLD PAD (2).vusk");
    EXPECT_TRUE(version.existsAsFile());
    EXPECT_FALSE(rig.warm.existsAsFile());

    // The replaced preset's favourite gives way to the moved one's, which has none.
    rig.uix().rename_preset_to(version, "COLD PAD", "COLD PAD (2)");
    auto& question = *rig.editor->get_file_exists_dialog();
    Mouse(*question.kit.get_component("overwrite")).click();
    pump_messages();
    EXPECT_FALSE(version.existsAsFile());
    // The content went from WARM PAD to COLD PAD (2) and from there over COLD PAD, so it must
    // equal the bytes read at the start.
    EXPECT_EQ(rig.cold.loadFileAsString(), warm_bytes);
    EXPECT_FALSE(rig.favourites().contains(rig.cold.getFullPathName(), true));
}

TEST(PresetDialog, DeletesToTheTrashAndWarnsWhenItCannot)
{
    DialogRig rig;
    rig.favourites().set_contains(rig.cold.getFullPathName(), true);

    // Makes the test desktop refuse the trash; the file must then stay where it is and not be
    // deleted some other way.
    desktop().trash_works = false;
    rig.uix().delete_preset(rig.cold);
    EXPECT_TRUE(rig.cold.existsAsFile());
    EXPECT_TRUE(rig.favourites().contains(rig.cold.getFullPathName(), true)) << "kept while the file is there";
    // Stops here if no message came, as the checks below read the last one.
    ASSERT_FALSE(rig.messages.isEmpty());
    EXPECT_TRUE(rig.messages.getLast().is_error);
    EXPECT_TRUE(rig.messages.getLast().text.contains("COLD PAD")) << rig.messages.getLast().text;

    desktop().trash_works = true;
    rig.uix().delete_preset(rig.cold);
    // The list records attempts, the refused one included, so the same file stands in it twice.
    EXPECT_EQ(desktop().trashed, (juce::Array { rig.cold, rig.cold })) << "tried twice";
    EXPECT_FALSE(rig.favourites().contains(rig.cold.getFullPathName(), true));
    pump_messages();
    EXPECT_LT(rig.index_of(rig.cold), 0);
}

TEST(PresetDialog, ClosingTheEditorUnderItsPromptMenuAndQuestionIsSafe)
{
    DialogRig rig;
    const auto info = rig.browser().get_current_list()[rig.index_of(rig.warm)];
    rig.uix().rename_preset(info);
    // Turns null when the window is deleted, so the prompt can be watched after the editor that
    // owned it has gone.
    juce::Component::SafePointer<juce::AlertWindow> prompt(&DialogRig::prompt());
    // Opened on top of the prompt, so that the editor closes with both of them pending.
    rig.uix().show_preset_menu(info, rig.index_of(rig.warm));
    rig.close();
    EXPECT_TRUE(pump_until([&] { return prompt == nullptr; }, 2000)) << "the prompt goes with the editor";
    EXPECT_TRUE(rig.warm.existsAsFile());

    // A question about a taken name, left open when the editor closes.
    rig.open();
    // The reopened editor has no preset dialog yet, and the rename below goes through it.
    rig.open_by_right_click();
    rig.uix().rename_preset_to(rig.warm, "COLD PAD", "WARM PAD");
    // The question is still unanswered, which must count as neither overwrite nor versionize: both
    // files have to be there afterwards.
    rig.close();
    EXPECT_TRUE(rig.warm.existsAsFile());
    EXPECT_TRUE(rig.cold.existsAsFile());
}
} // namespace
} // namespace zelk
