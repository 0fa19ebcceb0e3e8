/*
 * Drives the dialog that saves user presets through an open editor and checks which file it hands
 * to its callback. In most tests the rig has already opened the dialog for the patch name MY PAD;
 * they call its handlers directly or emit the name label's signals, then compare the handed files,
 * the buttons and the log. Files and folders made under the user presets folder play the presets
 * that are already there, so they must be on disk before the dialog looks at the name again. The
 * last two tests use the plain editor rig, because they need settings, a size or a real click
 * before the dialog opens.
 */
#include "plugin/TheModel.h"
#include "tests/support/Inspect.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/ui/rig/EditorRig.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/dialogs/NameSuggestions.h"
#include "zelk_lib/ui/dialogs/SavePresetDialog.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using namespace test;

/// An editor whose save button has opened the dialog; what the dialog hands over is kept.
struct DialogRig : EditorRig
{
    DialogRig()
    {
        open();
        // Set before the dialog opens, as the dialog takes its first name from the patch: a save
        // without any typing goes to MY PAD.vusk.
        model().get_state()->set_patch_name("MY PAD");
        editor->open_save_dialog({}, [this](const juce::File& file) { handed.add(file); });
    }

    TheModel& model() { return *processor->get_the_model(); }
    SavePresetDialog& dialog() { return *editor->get_save_dialog(); }
    // The id has to name a text button of the dialog, because the result of the lookup is
    // dereferenced.
    TextActionButton& button(const char* id) { return *dialog().kit.get_as<TextActionButton>(id); }
    static juce::File user_file(const juce::String& path)
    {
        return PluginSpec::get_user_presets_folder().getChildFile(path);
    }

    // Files stand in the order of the saves, so an index tells which action handed one over.
    juce::Array<juce::File> handed;
};

TEST(SavePresetDialog, SavesNewNamesAndVersionizesOrOverwritesExistingOnes)
{
    DialogRig rig;
    auto& dialog = rig.dialog();
    EXPECT_TRUE(dialog.is_shown());
    EXPECT_EQ(rig.button("save").getButtonText(), "SAVE");
    EXPECT_FALSE(rig.button("overwrite").isVisible());

    rig.user_file("MY PAD.vusk.vusk").createDirectory(); // a folder of that name is no file to write over
    dialog._on_save();
    EXPECT_EQ(rig.handed, juce::Array { rig.user_file("MY PAD.vusk") });
    EXPECT_FALSE(dialog.is_shown());

    // The rig's callback records the file but writes nothing, so MY PAD.vusk is still free after
    // the first save. It has to be created here and the dialog refreshed before the buttons can
    // show that the name is taken.
    rig.user_file("MY PAD.vusk").replaceWithText("taken");
    dialog.refresh();
    EXPECT_EQ(rig.button("save").getButtonText(), "VERSIONIZE");
    EXPECT_TRUE(rig.button("overwrite").isVisible());
    // With MY PAD.vusk taken, saving moves on to MY PAD (2).vusk while overwriting keeps the plain
    // name. Index 0 still holds the file of the first save, so these two are at 1 and 2.
    dialog._on_save();
    dialog._on_overwrite();
    EXPECT_EQ(rig.handed[1], rig.user_file("MY PAD (2).vusk"));
    EXPECT_EQ(rig.handed[2], rig.user_file("MY PAD.vusk"));

    dialog.set_name("PAD 009.VUSK");
    // Compares path texts, because juce::File compares without regard to letter case on some
    // platforms and would not notice a changed extension there.
    EXPECT_EQ(dialog.get_current_target().getFullPathName(), rig.user_file("PAD 009.VUSK").getFullPathName())
        << "no second extension";
}

TEST(SavePresetDialog, ItsButtonsFollowTheFileThatTheTypedNameIsSavedAs)
{
    DialogRig rig;
    rig.user_file("PRESET.vusk").replaceWithText("taken");
    rig.user_file("MY PAD.vusk").replaceWithText("taken");
    // PRESET.vusk and MY PAD.vusk are both taken. A blank or an asterisk after MY PAD is dropped,
    // so those names count as the existing file, and a lone dot falls back to PRESET, as the save
    // at the end shows. MY PAD 2 is a name of its own and free.
    const std::pair<const char*, bool> cases[] = {
        { ".", true }, { " . ", true }, { "", true }, { "MY PAD ", true }, { "MY PAD*", true }, { "MY PAD 2", false },
    };
    auto* preset = rig.dialog().kit.get_text_label("preset");
    for (const auto& [typed, exists] : cases)
    {
        // This signal alone has to move the buttons, so they are right while the user is still
        // typing.
        preset->_on_editor_text_changed.emit(typed);
        EXPECT_EQ(rig.button("save").getButtonText(), exists ? "VERSIONIZE" : "SAVE") << typed;
        EXPECT_EQ(rig.button("overwrite").isVisible(), exists) << typed;
    }

    // The save is made after both the typing signal and the finished edit. The dot becomes PRESET,
    // which is taken, so the file is PRESET (2).vusk.
    preset->_on_editor_text_changed.emit(".");
    preset->_on_text_edited.emit(".");
    rig.dialog()._on_save();
    EXPECT_EQ(rig.handed, juce::Array { rig.user_file("PRESET (2).vusk") }) << "what VERSIONIZE said";
}

TEST(SavePresetDialog, CreatesTheSubFolderItSavesInto)
{
    const LogCapture log;
    DialogRig rig;
    // NEW is not on disk yet and the rig's callback creates nothing, so the folder found
    // afterwards was made by the dialog.
    rig.dialog().set_directory("NEW");
    rig.dialog()._on_save();
    EXPECT_TRUE(rig.user_file("NEW").isDirectory());
    EXPECT_EQ(rig.handed, juce::Array { rig.user_file("NEW/MY PAD.vusk") });
    EXPECT_TRUE(log.contains("Create subdir in User Presets: " + rig.user_file("NEW").getFullPathName()));
}

TEST(SavePresetDialog, NeverLeadsOutOfTheUserPresets)
{
    DialogRig rig;
    auto& dialog = rig.dialog();
    // A target must be an empty File, which means there is nowhere to save, or lie directly in the
    // presets folder or one folder below it. With the folder a/b, a target at a/b/MY PAD.vusk
    // would already be one level too deep.
    const std::pair<const char*, const char*> cases[] = {
        { "MY PAD", ".." }, { "MY PAD", "~x" }, { "MY PAD", "a/b" }, { "..", "" }, { "~root", "" }, { "a/../../x", "" },
    };
    const auto root = PluginSpec::get_user_presets_folder();
    for (const auto& [name, folder] : cases)
    {
        const auto target = dialog.get_target_file(name, folder);
        EXPECT_TRUE(target == juce::File() || target.getParentDirectory() == root
                    || target.getParentDirectory().getParentDirectory() == root)
            << name << " in " << folder << " gives " << target.getFullPathName();
    }

    // A remembered sub-folder from the settings counts the same.
    rig.model().get_settings().setValue(SettingsKeys::LAST_USER_PRESET_SUBDIR, "..");
    // Opened again because the remembered folder is read on opening. No file may be handed over
    // then, not even one in the presets folder itself.
    rig.editor->open_save_dialog({}, [&](const juce::File& file) { rig.handed.add(file); });
    rig.dialog()._on_save();
    EXPECT_TRUE(rig.handed.isEmpty());
}

TEST(SavePresetDialog, OffersTheSubFoldersAndGeneratedNames)
{
    DialogRig rig;
    rig.user_file("Pads").createDirectory();
    rig.user_file("Keys").createDirectory();
    const auto menu = describe(rig.dialog().build_directory_menu(), "|");
    // The presets folder comes first and the sub-folders follow by name, although Pads was created
    // before Keys. Names appear in capitals as long as no twin needs telling apart.
    EXPECT_TRUE(menu == "USER PRESETS/|KEYS|PADS|-|REVEAL USER PRESETS DIR") << menu;

    // Where the disk tells letter case apart, a twin folder is offered too, both by their own names, and each leads
    // to itself though the field shows capitals.
    if (!platform::paths_ignore_case())
    {
        rig.user_file("pads").createDirectory();
        const auto twins = rig.dialog().build_directory_menu();
        EXPECT_EQ(describe(twins, "|"), "USER PRESETS/|KEYS|Pads|pads|-|REVEAL USER PRESETS DIR");
        // The field shows PADS for both twins, so the target path is what proves which folder was
        // picked. The menu actions are called directly, without showing a menu.
        for (const auto* folder : { "pads", "Pads" })
        {
            for (juce::PopupMenu::MenuItemIterator items(twins); items.next();)
                if (items.getItem().text == folder)
                    items.getItem().action();
            EXPECT_EQ(rig.dialog().get_directory(), "PADS") << folder;
            EXPECT_EQ(rig.dialog().get_current_target(), rig.user_file(folder).getChildFile("MY PAD.vusk")) << folder;
        }
    }

    juce::StringArray chosen;
    const auto names =
        juce::StringArray::fromTokens(describe(get_new_name_popup([&](auto name) { chosen.add(name); }), "|"), "|", "");
    // Fifteen suggestions, a separator and the entry that keeps the name make 17. The test stops
    // here if that differs, since the indices below rely on this layout.
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names[15], "-");
    EXPECT_EQ(names[16], "NO, THX, I KEEP THE NAME");
    // A suggestion may be longer than the limit if it is a single word, as it then has no blank to
    // break at.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(names[i].length() <= max_suggested_name_length || !names[i].containsChar(' ')) << names[i];
}

TEST(SavePresetDialog, StartsInTheFilesSubFolderOrTheLastOne)
{
    DialogRig rig;
    rig.model().get_settings().setValue(SettingsKeys::LAST_USER_PRESET_SUBDIR, "Last");
    // The path alone decides, as the test creates none of these files. A file one folder down
    // opens its folder, and one directly in the presets folder opens the root even though Last is
    // remembered. A file two folders down, or no file, falls back to the remembered folder.
    const std::pair<const char*, const char*> cases[] = {
        { "MINE/A.vusk", "MINE" },
        { "A.vusk", "" },
        { "DEEP/ER/A.vusk", "LAST" },
        { "", "LAST" },
    };
    for (const auto& [path, shown] : cases)
    {
        // An empty child path would give the presets folder itself, so the case without a file
        // needs an empty File.
        const auto file = juce::String(path).isEmpty() ? juce::File() : rig.user_file(path);
        rig.editor->open_save_dialog(file, [](const juce::File&) {});
        EXPECT_EQ(rig.dialog().get_directory(), shown) << path;
    }
}

TEST(SavePresetDialog, ItsConnectorsFindTheDialogsWidgetsAndNotThePages)
{
    DialogRig rig;
    auto& dialog = rig.dialog();
    // More than 32 would mean that entries of the page got into the dialog's kit, fewer that some
    // of its own were not found. Adding an entry to the dialog changes this sum.
    EXPECT_EQ(dialog.kit.get_all<Layoutable>().size(), 4u + 18u + 10u) << "its own entries, layouts, widgets";
    EXPECT_NE(dialog.kit.get("preset"), nullptr);
    EXPECT_EQ(dialog.kit.get("patch_name"), nullptr);

    for (const auto* id : { "tags0", "tags1" })
    {
        auto* tags = dialog.kit.get_as<TagListWidget>(id);
        ASSERT_NE(tags, nullptr) << id;
        EXPECT_EQ(tags->getParentComponent(), nullptr) << id << " is not placed";
        EXPECT_EQ(tags->getNumRows(), 0) << id;
    }
}

TEST(SavePresetDialog, LiesOverThePageAndPaintsNoRed)
{
    EditorRig rig;
    // A component snapshot holds what is painted in software, so OpenGL is switched off before the
    // editor opens.
    rig.processor->get_settings().setValue(SettingsKeys::DISABLE_OPEN_GL, true);
    auto& editor = rig.open();
    editor.setSize(800, 800);
    editor.open_save_dialog({}, [](const juce::File&) {});
    EXPECT_EQ(editor.get_save_dialog()->getBounds(), editor.getLocalBounds());

    const auto image = editor.createComponentSnapshot(editor.getLocalBounds());
    // Colour names that cannot be resolved come out red, so a larger red area points to one. The
    // limit is 800 of 640000 pixels, which leaves room for small parts that are meant to be red.
    EXPECT_LT(count_pixels(image, juce::Colours::red, 8), 800);
    if (const auto folder = juce::SystemStats::getEnvironmentVariable("ZELK_SCREENSHOT_DIR", {}); folder.isNotEmpty())
        save_png(image, juce::File(folder).getChildFile("save_dialog.png"));
}

TEST(SavePresetDialog, StillSavesAfterTheConnectorsWereRebuiltAndClosesWithTheEditor)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& model = *rig.processor->get_the_model();
    model.get_state()->set_patch_name("KEPT");
    // Opened by the page's own button, so the editor's callback does the saving and a real file
    // has to appear on disk.
    Mouse(rig.get("save_patch")).click();
    pump_messages();
    ASSERT_NE(editor.get_save_dialog(), nullptr);
    EXPECT_TRUE(editor.get_save_dialog()->is_shown());

    rig.processor->get_settings().setValue(SettingsKeys::HIGH_CONTRAST_MODE, true);
    rig.tick(); // rebuilds the connectors under the open dialog
    editor.get_save_dialog()->_on_save();
    EXPECT_TRUE(PluginSpec::get_user_presets_folder().getChildFile("KEPT.vusk").existsAsFile());

    Mouse(rig.get("save_patch")).click();
    pump_messages();
    rig.close(); // with the dialog open
    // The processor is still there after the editor has closed, so the setting can be put back.
    rig.processor->get_settings().setValue(SettingsKeys::HIGH_CONTRAST_MODE, false);
}
} // namespace
} // namespace zelk
