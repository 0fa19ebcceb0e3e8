/*
 * Checks that renaming, overwriting and deleting a preset keep the disk, the favourites and the
 * message line in step. Each test builds its own FileRig, calls a PresetFileActions function with
 * the rig's collections and messages, then looks at the files, the marks and the text last shown.
 * Renaming takes two calls: rename_target turns typed text into a file or into nothing, and rename
 * does the move. A failed action has to leave files and marks as they were and show a warning,
 * while a successful rename or overwrite shows nothing.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/presets/PresetFileActions.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// A user preset folder with "PADS/WARM.vusk" (a favourite) and "PADS/COLD.vusk", and what the message line shows.
struct FileRig : Receiver
{
    FileRig()
    {
        // Has to come first: favourites() dereferences what get_favourites() returns without a
        // check, and the mark set below goes into this collection.
        collections.add_collection(favourites_name);
        test::write_preset(warm);
        cold.replaceWithText("cold");
        favourites().set_contains(warm.getFullPathName(), true);
        // Keeps just the latest text, so a test that runs several actions has to clear shown
        // between them to tell their messages apart.
        messages._on_message.connect(this, [this](const UserMessage::Msg& message) { shown = message.text; });
    }
    // The connected lambda captures this and writes to shown, so it is unlinked before the members
    // are destroyed.
    ~FileRig() override { unlink_all(); }

    PresetCollection& favourites() { return *collections.get_favourites(); }
    // Marks are looked up by full path, so a renamed file counts as a favourite only once its mark
    // has moved to the new path.
    bool faved(const juce::File& file) { return favourites().contains(file.getFullPathName(), true); }

    // Declared before warm and cold, whose initialisers read it; members are initialised in this
    // order.
    juce::File folder = PluginSpec::get_user_presets_folder().getChildFile("PADS");
    juce::File warm = folder.getChildFile("WARM.vusk");
    juce::File cold = folder.getChildFile("COLD.vusk");
    PresetCollectionGroup collections { nullptr, PluginSpec::get_collections_folder(), std::nullopt };
    UserMessage messages;
    juce::String shown;
    test::LogCapture log;
};
} // namespace

TEST(PresetFileActions, ANewNameStaysInThePresetsFolderWithItsExtension)
{
    FileRig rig;
    // Typed text and the file name it should give, or nullptr for no rename. Separators are
    // dropped rather than followed, so "../../EVIL" becomes "....EVIL", and outer spaces are
    // trimmed.
    const std::pair<const char*, const char*> cases[] = {
        { "BRIGHT", "BRIGHT.vusk" },
        { "BRIGHT.vusk", "BRIGHT.vusk" },
        { "  SOFT PAD ", "SOFT PAD.vusk" },
        { "../../EVIL", "....EVIL.vusk" },
        { "..\\EVIL", "..EVIL.vusk" },
        { "~", "~.vusk" },
        { "", nullptr },     // falls back to the old name: nothing to do
        { "...", nullptr },  // the same
        { "warm", nullptr }, // only the letter case differs, which the prompt does not show
        { "Warm", nullptr },
        { "cold", "COLD.vusk" }, // another preset's name in other letter case is that preset's, and so taken
    };
    for (const auto& [typed, expected] : cases)
    {
        const auto target = PresetFileActions::rename_target(rig.warm, typed, "WARM");
        if (expected == nullptr)
        {
            // No target to look at here, and dereferencing the empty optional below would be
            // undefined.
            EXPECT_FALSE(target.has_value()) << typed;
            continue;
        }
        ASSERT_TRUE(target.has_value()) << typed;
        EXPECT_EQ(target->getParentDirectory(), rig.folder) << typed;
        EXPECT_EQ(target->getFileName(), expected) << typed;
    }
}

TEST(PresetFileActions, RenamingMovesTheFileAndItsFavouriteMark)
{
    FileRig rig;
    const auto target = rig.folder.getChildFile("BRIGHT.vusk");
    EXPECT_TRUE(PresetFileActions::rename(rig.warm, target, rig.collections, rig.messages));
    EXPECT_FALSE(rig.warm.exists());
    EXPECT_TRUE(target.existsAsFile());
    EXPECT_TRUE(rig.faved(target));
    EXPECT_FALSE(rig.faved(rig.warm));
    EXPECT_EQ(rig.shown, "");
}

TEST(PresetFileActions, ATakenNameOrAMissingPresetChangesNothingAndWarns)
{
    FileRig rig;
    struct Case
    {
        const char* what;
        juce::File preset, target;
    };
    // In each case rename itself has to refuse, since these targets do not come from
    // rename_target.
    const Case cases[] = {
        { "a file appeared at the target", rig.warm, rig.cold },
        { "the preset is gone", rig.folder.getChildFile("GONE.vusk"), rig.folder.getChildFile("NEW.vusk") },
        { "the preset is a folder", rig.folder, rig.folder.getSiblingFile("NEW.vusk") },
    };
    for (const auto& [what, preset, target] : cases)
    {
        // Cleared so that the warning of the previous case cannot pass for this one.
        rig.shown = {};
        EXPECT_FALSE(PresetFileActions::rename(preset, target, rig.collections, rig.messages)) << what;
        EXPECT_TRUE(rig.shown.startsWith("Can't rename")) << what;
        EXPECT_EQ(rig.cold.loadFileAsString(), "cold") << what;
        EXPECT_TRUE(rig.faved(rig.warm)) << what;
    }
}

TEST(PresetFileActions, OverwritingReplacesTheTargetInOneStep)
{
    FileRig rig;
    // The marks are swapped against the rig's defaults: the target has one and the moved preset
    // has none. The target's old mark must not survive the overwrite.
    rig.favourites().set_contains(rig.cold.getFullPathName(), true);
    rig.favourites().set_contains(rig.warm.getFullPathName(), false);
    // Read beforehand, because the source file no longer exists after the move.
    const auto warm_size = rig.warm.getSize();

    EXPECT_TRUE(PresetFileActions::overwrite(rig.warm, rig.cold, rig.collections, rig.messages));
    EXPECT_FALSE(rig.warm.exists());
    EXPECT_EQ(rig.cold.getSize(), warm_size);
    EXPECT_FALSE(rig.faved(rig.cold)); // the moved preset was no favourite
    EXPECT_EQ(rig.shown, "");
}

TEST(PresetFileActions, AFailedOverwriteKeepsTheTargetAndTheCollections)
{
    FileRig rig;
    const auto gone = rig.folder.getChildFile("GONE.vusk");
    EXPECT_FALSE(PresetFileActions::overwrite(gone, rig.cold, rig.collections, rig.messages));
    // The source is fine this time, but the target is a folder.
    EXPECT_FALSE(PresetFileActions::overwrite(rig.warm, rig.folder, rig.collections, rig.messages));
    EXPECT_TRUE(rig.shown.startsWith("Can't overwrite"));
    EXPECT_EQ(rig.cold.loadFileAsString(), "cold");
    EXPECT_TRUE(rig.warm.existsAsFile());
    EXPECT_TRUE(rig.faved(rig.warm));
}

TEST(PresetFileActions, DeletingDropsTheFavouriteOnlyOnceTheFileIsGone)
{
    for (const auto trash_works : { false, true })
    {
        FileRig rig;
        // This switch lives outside the rig and outlasts it, so it is set on each pass and the
        // sandbox is reset at the end.
        test::desktop().trash_works = trash_works;
        EXPECT_EQ(PresetFileActions::move_to_trash(rig.warm, rig.collections, rig.messages), trash_works);
        // With a failing trash the file, its mark and a warning are all expected; with a working
        // one, none of them.
        EXPECT_EQ(rig.warm.exists(), !trash_works);
        EXPECT_EQ(rig.faved(rig.warm), !trash_works);
        EXPECT_EQ(rig.shown.startsWith("Can't delete"), !trash_works);
        test::reset_sandbox();
    }
}
} // namespace zelk
