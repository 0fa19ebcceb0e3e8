/*
 * Drives the connectors, which tie the model to the widgets of an open editor, through clicks,
 * menu actions and direct calls, and reads the result from the model, the settings, the log or the
 * widgets. EditorRig opens the editor with its processor, connector() picks a connector out of the
 * editor's set, and write_preset fills the user's preset folder. Much of the traffic is deferred,
 * so tests pump messages for posted work and call tick() for what is refreshed periodically.
 * Several tests destroy connectors, editor or processor while work may be pending, to show that
 * late callbacks do no harm.
 */
#include "plugin/TheModel.h"
#include "tests/support/Inspect.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/rig/EditorRig.h"
#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetCollection.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/layout/FileDropLayout.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/uix/GenericUix.h"
#include "zelk_lib/uix/PresetUix.h"
#include "zelk_lib/uix/SaveUix.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

/// Lets the echo of the start-up preset's load settle, so that the next change counts as the user's.
void settle_load()
{
    // Pumps for 600 milliseconds instead of sleeping, because posted messages are delivered just
    // while the loop runs.
    const auto until = juce::Time::getMillisecondCounter() + 600;
    EXPECT_TRUE(pump_until([until] { return juce::Time::getMillisecondCounter() > until; }));
}

// Returns the first connector of the requested type. The reference is good while the editor's set
// holds the connector, so not after the set is cleared or the editor closed; throwing spares the
// callers a null check.
template <typename Connector>
Connector& connector(TheUi& editor)
{
    for (const auto& uix : editor.uixes->get_all())
        if (auto* found = dynamic_cast<Connector*>(uix.get()))
            return *found;
    throw std::logic_error("no such connector");
}

// Saves the model's present state, so set the parameters before the call. The parent folders are
// created first, which is what allows paths such as "10_LEADS/nested/LEAD.vusk".
juce::File write_preset(TheModel& model, const juce::String& relative_path)
{
    auto file = PluginSpec::get_user_presets_folder().getChildFile(relative_path);
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE(model.save_to_file(file, false));
    return file;
}

TEST(SaveConnector, TurnsTheSaveButtonRedWhileADraggedDialIsUnsaved)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    auto& save = rig.get<TextActionButton>("save_patch");
    // The start-up load has to settle before the flag is cleared, or its late echo could set it
    // again.
    settle_load();
    model.get_state()->set_dirty(false);

    rig.tick();
    EXPECT_EQ(save.text_clr.name, "shade5") << "the layout's colour gives way on the first tick";
    EXPECT_EQ(save.border_strength, 1.0f);

    auto* dial = find_labeled_slider(editor.main_kit, *model.get_param("glitt"));
    ASSERT_NE(dial, nullptr);
    const float before = dial->get_param()->float_value->get_value01();
    Mouse(dial->slider).press().drag_by(0.0f, -40.0f).release();
    pump_messages();
    EXPECT_NE(dial->get_param()->float_value->get_value01(), before);
    EXPECT_TRUE(pump_until([&] { return model.get_state()->is_dirty(); }, 2000)) << "the host's tree follows later";
    // The button is brought up to date on a tick, so a tick before the flag is set would still
    // leave the old colour.
    rig.tick();
    EXPECT_EQ(save.text_clr.name, "save_alert");
    EXPECT_EQ(save.border_strength, 2.0f);

    ASSERT_TRUE(model.save_to_file(PluginSpec::get_user_presets_folder().getChildFile("MINE.vusk"), true));
    pump_messages();
    EXPECT_FALSE(model.get_state()->is_dirty());
    rig.tick();
    EXPECT_EQ(save.text_clr.name, "shade5");
}

TEST(SaveConnector, ShowsThePatchNameAndTheVersion)
{
    EditorRig rig;
    rig.open();
    auto& state = *rig.processor->get_the_model()->get_state();
    EXPECT_EQ(rig.get<TextLabel>("patch_name").text, state.get_patch_name().toUpperCase());
    EXPECT_FALSE(rig.get<TextLabel>("patch_name").isEditableOnSingleClick());

    // No tick or pump follows: the label has to change within this call.
    state.set_patch_name("Night Drive");
    EXPECT_EQ(rig.get<TextLabel>("patch_name").text, "NIGHT DRIVE");
    EXPECT_EQ(rig.get<TextLabel>("version").text, "1.0");
}

TEST(ConnectorBase, StepsThroughTheBrowsersListAndWrapsAround)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    // Saved by this instance, so in the list at once.
    const auto one = write_preset(model, "PAD ONE.vusk"), two = write_preset(model, "PAD TWO.vusk"),
               lead = write_preset(model, "LEAD.vusk");
    auto& save = connector<SaveUix>(editor);
    auto& browser = *model.get_preset_browser();

    // Sorted by name, the list runs LEAD, PAD ONE, PAD TWO, although LEAD was saved last.
    save.do_load(two);
    EXPECT_EQ(save.get_next_preset_file(), lead.getFullPathName()) << "the first follows the last";
    save.do_load(lead);
    EXPECT_EQ(save.get_prev_preset_file(), two.getFullPathName()) << "the last comes before the first";
    EXPECT_EQ(save.get_next_preset_file(), one.getFullPathName());
    // Where the disk ignores case, the upper-cased path still means PAD ONE, so PAD TWO follows.
    // Elsewhere it matches no entry, and a file outside the list is followed by the first one,
    // LEAD.
    model.get_state()->set_patch_filename(one.getFullPathName().toUpperCase(), true);
    EXPECT_EQ(save.get_next_preset_file(), (platform::paths_ignore_case() ? two : lead).getFullPathName())
        << "letter case counts where the disk counts it";

    // The search leaves PAD ONE and PAD TWO, so LEAD, loaded next, lies outside the list.
    browser.set_search_word("pad");
    save.do_load(lead);
    EXPECT_EQ(save.get_next_preset_file(), one.getFullPathName()) << "from outside the list the first";
    EXPECT_EQ(save.get_prev_preset_file(), two.getFullPathName()) << "and the last";

    browser.set_search_word("nothing is called so");
    // An empty path is the answer for an empty list, and the two load calls below have to stop at
    // it.
    EXPECT_EQ(save.get_next_preset_file(), "");
    save.load_next_preset();
    save.load_prev_preset();
    EXPECT_EQ(model.get_state()->get_patch_name(), "LEAD") << "an empty list loads nothing";
}

TEST(SaveConnector, TakesDroppedPresetsAndShowsPacksAsInvalid)
{
    EditorRig rig;
    rig.open();
    auto& model = *rig.processor->get_the_model();
    auto& drop = rig.get<FileDropLayout<V_Layout>>("main_rows");
    const auto preset = write_preset(model, "DROPPED.vusk");
    const auto pack = PluginSpec::get_user_presets_folder().getChildFile("X.VuskPack");
    const auto other = PluginSpec::get_user_presets_folder().getChildFile("notes.txt");
    pack.replaceWithText("pack");
    other.replaceWithText("notes");

    // Accepting a drop and being able to load it are separate questions: a pack is accepted so far
    // that the text says "INVALID FILE", while a text file is refused outright.
    EXPECT_TRUE(drop.accepts_files({ preset.getFullPathName() }));
    EXPECT_EQ(drop.drop_text_for_files({ preset.getFullPathName() }), "DROP TO LOAD PRESET");
    EXPECT_TRUE(drop.accepts_files({ pack.getFullPathName() }));
    EXPECT_EQ(drop.drop_text_for_files({ pack.getFullPathName() }), "INVALID FILE");
    EXPECT_FALSE(drop.accepts_files({ other.getFullPathName(), preset.getFullPathName() })) << "only the first counts";
    EXPECT_FALSE(drop.accepts_files({}));

    drop.on_files_dropped({ preset.getFullPathName() });
    EXPECT_EQ(model.get_state()->get_patch_name(), "DROPPED");
}

TEST(SaveConnector, MainMenuListsTheFoldersOptionsAndPlaces)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    write_preset(model, "My Patch.vusk");
    // Comes out as "A.B" under "PADS": the folder's number puts it before KEYS but isn't shown,
    // the inner folder is left out, and the name loses its last extension alone.
    write_preset(model, "01_PADS/deep/a.b.vusk");
    write_preset(model, "KEYS/K.vusk");
    write_preset(model, "KEYS/Shout.VUSK");

    const auto menu = describe(connector<SaveUix>(editor).build_main_menu());
    EXPECT_TRUE(menu.contains("USER PRESETS[PADS[A.B] KEYS[K SHOUT] MY PATCH]")) << menu;
    EXPECT_TRUE(menu.contains("#PRESETS LOAD PRESET ... LOAD INIT PRESET - SAVE PRESET SAVE PRESET AS ...")) << menu;
    EXPECT_TRUE(menu.contains("SCALE UI[SMALL NORMAL BIG]")) << menu;
    EXPECT_TRUE(menu.contains("REVEAL...[USER PRESET DIR FACTORY DIR LOGFILE]")) << menu;
    EXPECT_TRUE(menu.contains("CUT TAIL ON DAW STOP")) << menu;
}

TEST(SaveConnector, TheInterfaceOptionsSwitchTheirSettings)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& settings = rig.processor->get_settings();
    auto& save = connector<SaveUix>(editor);
    juce::PopupMenu menu;
    const auto item = [&](const char* prefix)
    {
        // Built anew on each call, because ticks are worked out when the menu is built and an
        // older one would show the former setting.
        menu = save.build_main_menu();
        for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
            if (it.getItem().text.startsWith(prefix))
                return it.getItem();
        throw std::logic_error(prefix);
    };

    EXPECT_TRUE(item("REMEMBER UI DIMENSIONS").isTicked) << "while the settings hold nothing";
    editor.resize_with_fact(0.7f);
    item("REMEMBER UI DIMENSIONS").action(); // off: back to the normal scale
    // In the getBoolValue checks of this test the fallback is the opposite of the expected value,
    // so a setting that was not written fails the check.
    EXPECT_FALSE(settings.getBoolValue("REMEMBER_UI_DIMENSIONS", true));
    EXPECT_EQ(settings.getDoubleValue("DEFAULT_UI_SCALE"), 1.0);
    EXPECT_FALSE(item("REMEMBER UI DIMENSIONS").isTicked);
    item("REMEMBER UI DIMENSIONS").action(); // on: stores the current scale
    EXPECT_TRUE(settings.getBoolValue("REMEMBER_UI_DIMENSIONS", false));
    EXPECT_NEAR(settings.getDoubleValue("DEFAULT_UI_SCALE"), 0.7, 0.01);

    EXPECT_TRUE(item("USE OPENGL").isTicked) << "while the settings hold nothing";
    item("USE OPENGL").action();
    // The menu offers the use, but the setting stores the opposite, so switching the item off
    // writes true.
    EXPECT_TRUE(settings.getBoolValue("DISABLE_OPEN_GL", false));
    EXPECT_FALSE(item("USE OPENGL").isTicked);

    item("CUT TAIL ON DAW STOP").action();
    EXPECT_TRUE(settings.getBoolValue("CUT_TAIL_AT_DAW_STOP", false));
}

TEST(PresetConnector, GroupsEveryPresetByFolderAndTicksTheCurrentOne)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    const auto one = write_preset(model, "ONE.vusk");
    write_preset(model, "TWO.vusk");
    write_preset(model, "10_LEADS/nested/LEAD.vusk");
    write_preset(model, juce::String::fromUTF8("20_Été/SUN.vusk"));

    // In other letters all through where the disk ignores case: the user folder's name holds an umlaut.
    const auto& path = one.getFullPathName();
    // The preset saved last is SUN, so the path is set back to ONE to give the tick a known place.
    model.get_state()->set_patch_filename(platform::paths_ignore_case() ? platform::to_upper_case(path) : path, true);
    const auto menu = connector<PresetUix>(editor).build_presets_menu();
    EXPECT_EQ(describe(menu), juce::String::fromUTF8("~USER PRESETS ONE* TWO - ~LEADS LEAD - ~ÉTÉ SUN"));
    EXPECT_FALSE(rig.get("fav_icon").isVisible());

    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        // The folder names are disabled entries that nevertheless carry an action, and calling it
        // must not change the current preset.
        if (!item.isEnabled)
        {
            EXPECT_FALSE(item.isTicked) << item.text;
            ASSERT_NE(item.action, nullptr) << item.text;
            item.action();
        }
    }
    EXPECT_TRUE(platform::same_path(model.get_patch_file(), one)) << "a folder's name loads nothing";

    // Two folders whose names differ in letter case alone, which only such a disk holds, head by their own names; the
    // preset saved last is the current one.
    if (!platform::paths_ignore_case())
    {
        write_preset(model, "Pads/A.vusk");
        write_preset(model, "pads/B.vusk");
        const auto twins = describe(connector<PresetUix>(editor).build_presets_menu());
        EXPECT_TRUE(twins.endsWith("SUN - ~Pads A - ~pads B*")) << twins;
    }
}

TEST(PresetConnector, TheFavouritesIconFollowsTheFavouritesAndStaysHidden)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    const auto one = write_preset(model, "ONE.vusk"), two = write_preset(model, "TWO.vusk");
    auto& save = connector<SaveUix>(editor);
    auto& icon = rig.get<juce::Button>("fav_icon");
    auto& collections = *model.get_collections();
    auto& browser = *model.get_preset_browser();
    // With this filter on, the browser lists just the favourites, so its size shows whether the
    // collection's change has reached it.
    browser.toggle_collection_filter(collections.index_of("FAVED"));
    save.do_load(one);
    EXPECT_FALSE(icon.getToggleState());
    EXPECT_TRUE(browser.get_current_list().isEmpty());

    // Another instance adds the preset to its favourites; the watcher of the collections reports the file.
    PresetCollection elsewhere("FAVED", PluginSpec::get_collections_folder());
    // The file is written through a separate object, so the model's own collections know nothing
    // of it until the next line reports the file.
    elsewhere.set_contains(one.getFullPathName(), true);
    collections._on_file_changed(elsewhere.get_file());
    EXPECT_TRUE(icon.getToggleState());
    EXPECT_EQ(browser.get_current_list().size(), 1) << "the browser's list follows the collection";

    // TWO was never added, so the icon has to change with the current preset as well as with the
    // collection.
    save.do_load(two);
    EXPECT_FALSE(icon.getToggleState());
    save.do_load(one);
    EXPECT_TRUE(icon.getToggleState());
    EXPECT_FALSE(icon.isVisible()) << "the product hides it in both states";
}

TEST(OtherConnector, TheWetLockFlipsItsSettingAndShowsIt)
{
    EditorRig rig;
    rig.open();
    auto& lock = rig.get<juce::Button>("wet_lock");
    auto& locks = rig.processor->get_the_model()->get_param_locks();
    // Both clicks are judged against the state found here, so the test holds whatever the stored
    // setting is. The second click puts it back.
    const bool first = locks.is_locked("wet_lock");

    Mouse(lock).click();
    pump_messages();
    EXPECT_NE(locks.is_locked("wet_lock"), first);
    EXPECT_EQ(lock.getToggleState(), !first);

    Mouse(lock).click();
    pump_messages();
    EXPECT_EQ(locks.is_locked("wet_lock"), first);
    EXPECT_EQ(lock.getToggleState(), first);
}

TEST(OtherConnector, TheWetLockKeepsTheDryWetDialWhilePresetsChange)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    auto& wet = *model.get_param("wet")->float_value;
    // The presets hold 0.2 and 0.9, and the dial then stands at 0.5, so either preset getting
    // through would be seen.
    wet.set_value01(0.2f);
    const auto a = write_preset(model, "A.vusk");
    wet.set_value01(0.9f);
    const auto b = write_preset(model, "B.vusk");

    Mouse(rig.get("wet_lock")).click();
    pump_messages();
    // The button's id is "wet_lock", but what it locks is the parameter "wet". Without the lock
    // the loop below would prove nothing.
    ASSERT_TRUE(model.get_locked_param_ids().contains("wet"));
    wet.set_value01(0.5f);
    auto& save = connector<SaveUix>(editor);
    for (const auto& file : { a, b })
    {
        save.do_load(file);
        pump_messages();
        EXPECT_FLOAT_EQ(wet.get_value01(), 0.5f) << file.getFileName();
    }
}

TEST(GenericConnector, TheTooltipSwitchWritesItsSettingAndFollowsIt)
{
    EditorRig rig;
    rig.open();
    auto& settings = rig.processor->get_settings();
    auto& tooltips = rig.get<juce::Button>("tooltips_on");
    rig.tick();
    EXPECT_TRUE(tooltips.getToggleState()) << "on while the settings hold nothing";

    Mouse(tooltips).click();
    pump_messages();
    EXPECT_FALSE(settings.getBoolValue("SHOW_TOOLTIPS", true));
    for (int tick = 0; tick < 12; ++tick)
        rig.tick();
    EXPECT_FALSE(tooltips.getToggleState());

    // Changed behind the switch's back, with no click; it has to catch up within twelve ticks.
    settings.setValue("SHOW_TOOLTIPS", true); // as another instance would
    for (int tick = 0; tick < 12; ++tick)
        rig.tick();
    EXPECT_TRUE(tooltips.getToggleState());
}

TEST(GenericConnector, TheMakersLogoOpensItsSiteAndTheMenuRevealsTheFolders)
{
    EditorRig rig;
    auto& editor = rig.open();
    Mouse(rig.get("zelk_logo")).click();
    pump_messages();
    // desktop() keeps a record of what was to be opened or revealed, which the test reads in place
    // of watching the system.
    EXPECT_EQ(desktop().opened_urls, juce::StringArray { get_config().get_maker_url() });

    const auto menu = connector<SaveUix>(editor).build_main_menu();
    // True makes the iterator go into the sub-menus, where this entry sits under "REVEAL...".
    for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
        if (it.getItem().text == "USER PRESET DIR")
            it.getItem().action();
    EXPECT_EQ(desktop().revealed, juce::Array { PluginSpec::get_user_presets_folder() });
}

TEST(GenericConnector, PanicOutlivesTheEditorAndThePlugin)
{
    // Passes unless it crashes: the sanitizer builds of CI are what make a use after free or a leak here fail.
    auto rig = std::make_unique<EditorRig>();
    auto& editor = rig->open();
    connector<GenericUix>(editor).panic();
    // The editor and the plugin go at once, while what panic() has put off is still to come.
    rig.reset();
    settle_load(); // the repeated resets come after this, harmlessly
}

/// The action of the menu item with that text, searched through the sub-menus.
std::function<void()> action_of(const juce::PopupMenu& menu, const juce::String& text)
{
    // The action is returned as a copy, so it stays usable after the menu it came from is gone.
    for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
        if (it.getItem().text == text)
            return it.getItem().action;
    return {};
}

TEST(ConnectorBase, MenuActionsDoNothingOnceTheirConnectorIsGone)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    write_preset(model, "LATE.vusk");
    // Set after the save, so that a load of LATE would be visible as a change of name.
    model.get_state()->set_patch_name("BEFORE");

    const auto load = action_of(connector<SaveUix>(editor).build_main_menu(), "LATE");
    ASSERT_TRUE(load != nullptr);
    // The action still exists but its connector doesn't, so the action has to notice that by
    // itself rather than use it.
    editor.uixes->clear();
    load();
    EXPECT_EQ(model.get_state()->get_patch_name(), "BEFORE");
}

TEST(ConnectorBase, ClosesCleanlyWithAMenuOrAChooserOpen)
{
    // Passes unless it crashes: the sanitizer builds of CI are what make a use after free or a leak here fail.
    for (const bool chooser : { false, true })
    {
        EditorRig rig;
        auto& save = connector<SaveUix>(rig.open());
        if (chooser)
            save.export_preset();
        else
            save.show_main_menu();
        pump_messages();
        rig.close();
        rig.processor.reset();
        // Callbacks that are still queued arrive here, with the editor and the processor both
        // gone.
        pump_messages();
    }
}

TEST(ConnectorBase, AClickPostedBeforeTheConnectorsWereRebuiltIsIgnored)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& save_button = rig.get<TextActionButton>("save_patch");
    run_on_worker([&] { save_button.observer._on_mouse_down.emit_async(); }); // reaches the message thread later
    // The connectors go while the click is still queued, so the signal finds no listener when the
    // pump delivers it.
    editor.uixes->clear();
    pump_messages();
    EXPECT_EQ(editor.get_save_dialog(), nullptr);

    save_button.observer._on_mouse_down.emit();
    EXPECT_EQ(editor.get_save_dialog(), nullptr) << "no connector listens any more";
}

TEST(ConnectorBase, ReportsAMissingWidgetOncePerPlaceButLogsEveryLookup)
{
    const LogCapture log;
    EditorRig rig;
    auto& save = connector<SaveUix>(rig.open());
    // Both calls come from the same place in the code: the lookup is logged twice, the assertion
    // once.
    for (int i = 0; i < 2; ++i)
        save.set_label_text("no_such_label", "x");
    EXPECT_EQ(log.count("UixSet::get_as( no_such_label) failed"), 2);
    EXPECT_EQ(log.count("ASSERT FAILED at UixBase.cpp"), 1);
}

TEST(ConnectorBase, WarnsTheUserOfAPresetThatCannotBeLoaded)
{
    const LogCapture log;
    EditorRig rig;
    auto& save = connector<SaveUix>(rig.open());
    const auto broken = scratch_folder().getChildFile("BROKEN.vusk");
    broken.replaceWithText("no preset");

    save.do_load(broken);
    EXPECT_TRUE(log.contains("ERROR - Can't load file " + broken.getFullPathName()));
    EXPECT_TRUE(rig.get<TextLabel>("user_message").text.contains("Can't load file")) << "shown in the message line";
    // The folder is remembered although the load failed, and outside the connector, since the next
    // editor's connector knows it too.
    EXPECT_EQ(save.get_start_folder(), scratch_folder()) << "the next chooser opens where this file lay";
    EXPECT_EQ(connector<SaveUix>(rig.open()).get_start_folder(), scratch_folder()) << "also in the next editor";
}

TEST(ConnectorBase, AnnouncesAnExportOnlyWhenTheFileWasWritten)
{
    const LogCapture log;
    EditorRig rig;
    auto& save = connector<SaveUix>(rig.open());
    const auto folder = scratch_folder();

    save.export_to(folder.getChildFile("OUT"));
    EXPECT_TRUE(folder.getChildFile("OUT.vusk").existsAsFile()) << "an exported file ends in the preset extension";
    EXPECT_EQ(log.count("has been exported"), 1);

    // A plain file stands where a folder would be needed, so nothing can be written below it, and
    // the count of announcements must stay at 1.
    folder.getChildFile("a file").replaceWithText("not a folder");
    save.export_to(folder.getChildFile("a file").getChildFile("OUT"));
    EXPECT_EQ(log.count("has been exported"), 1);
}
} // namespace
} // namespace zelk
