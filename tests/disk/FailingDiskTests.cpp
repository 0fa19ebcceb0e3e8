/*
 * Saves a preset, the favourites and the settings to a disk that fails in one of five ways, and
 * checks that the file keeps its old bytes, that no temporary file stays behind and that the
 * failure shows in the object that saved. Each test hands its check to for_each_fault, which gives
 * it a new disk per fault and a function that starts the fault. The check first writes a good
 * file, then starts the fault, and ends it by letting go of the object it got.
 */
#include "tests/state/StateTestParts.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/SmallDisk.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/SettingsFile.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// What a nearly full disk leaves. The files written are larger, so that the disk fills in the middle of them.
constexpr std::size_t room_left = 4096;

/// Arranges one way for the disk to fail while the result lives, for files in the given folder.
using Fault = std::function<std::shared_ptr<void>(test::SmallDisk&, const juce::File&)>;

/// Empties the disk when it goes.
std::shared_ptr<void> room_again(test::SmallDisk& disk)
{
    // A shared_ptr made from nullptr and a deleter still runs the deleter when its last copy goes.
    // The result compares equal to null, so it must not be tested for success.
    return { nullptr, [&disk](void*) { disk.empty(); } };
}

// The names are more than labels: for_each_fault looks for "file size limit", and the settings
// test for names that end in "full disk".
const std::pair<const char*, Fault> faults[] = {
    { "full disk",
      [](test::SmallDisk& disk, const juce::File&)
      {
          disk.fill();
          return room_again(disk);
      } },
    { "nearly full disk",
      [](test::SmallDisk& disk, const juce::File&)
      {
          disk.fill(room_left);
          return room_again(disk);
      } },
    { "read-only disk",
      [](test::SmallDisk& disk, const juce::File&)
      {
          // The disk stays read-only until it is thrown away at the end of the round, so there is
          // nothing to undo.
          disk.make_read_only();
          return nullptr;
      } },
    { "read-only folder",
      [](test::SmallDisk&, const juce::File& folder) { return std::make_shared<test::ReadOnlyFolder>(folder); } },
    { "file size limit",
      [](test::SmallDisk&, const juce::File&) { return std::make_shared<test::FailingDisk>(room_left); } },
};

juce::String long_text(int length)
{
    // Whole words only: 12 * 1024 gives 3072 of them, and a length that is no multiple of 4 is
    // rounded down.
    return juce::String::repeatedString("new ", length / 4);
}

juce::MemoryBlock bytes_of(const juce::File& file)
{
    // A missing file gives an empty block, so it differs from old content that was not empty.
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

/// Everything in the folder, hidden files included.
juce::StringArray names_in(const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file :
         folder.findChildFiles(juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, false))
        names.add(file.getFileName());
    // The first search leaves hidden entries out. This one adds the dot files, among which an
    // abandoned temporary file would show up.
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, false, ".*"))
        names.add(file.getFileName());
    names.sort(false);
    return names;
}

/// Runs the check once for every fault, each time on a new small disk that holds the data folders.
void for_each_fault(
    const std::function<void(const char* fault,
                             const std::function<std::shared_ptr<void>(const juce::File& folder)>& fail)>& check)
{
    // The skip returns from this function only, so the tests have nothing else to do after calling
    // it.
    if (!test::SmallDisk::is_available())
        GTEST_SKIP() << "no disk of its own can be mounted here";

    for (const auto& [name, fault] : faults)
    {
        if (juce::String(name) == "file size limit" && !test::FailingDisk::is_available())
            continue;

        SCOPED_TRACE(name);
        test::SmallDisk disk;
        platform::redirect_data_folders(
            { .user = disk.get_folder().getChildFile("user"), .common = disk.get_folder().getChildFile("common") });
        // The fault starts when the check calls this, not before, and lasts as long as the result
        // is held. It refers to the disk of this round and must not outlive it.
        check(name, [&disk, &fault = fault](const juce::File& folder) { return fault(disk, folder); });
    }
}
} // namespace

TEST(FailingDisk, APresetThatCannotBeSavedKeepsTheOldFileAndSaysSo)
{
    for_each_fault(
        [](const char*, const auto& fail)
        {
            test::PartRig rig;
            const auto file = PluginSpec::get_user_presets_folder().getChildFile("Pad.vusk");
            ASSERT_TRUE(rig.state.save_state_to_file(file, true));
            const auto old = bytes_of(file);

            rig.set("gain", 1.0f);
            rig.part_node().setProperty("notes", long_text(64 * 1024), nullptr);
            // Set by hand, so that the last check shows that a failed save does not clear it.
            rig.state.set_dirty(true);
            {
                const auto failure = fail(file.getParentDirectory());
                EXPECT_FALSE(rig.state.save_state_to_file(file, true));
            }

            EXPECT_EQ(bytes_of(file), old);
            EXPECT_EQ(names_in(file.getParentDirectory()), juce::StringArray { "Pad.vusk" });
            EXPECT_EQ(rig.shown_message, "Save failed - no permission to access the file " + file.getFullPathName());
            EXPECT_TRUE(rig.state.is_dirty());
        });
}

TEST(FailingDisk, AFavouriteThatCannotBeSavedIsNoFavourite)
{
    for_each_fault(
        [](const char*, const auto& fail)
        {
            const auto preset = [](const juce::String& name)
            { return PluginSpec::get_user_presets_folder().getChildFile(name + ".vusk").getFullPathName(); };

            // More than the room that the nearly full disk leaves.
            PresetCollection faved { favourites_name, PluginSpec::get_collections_folder() };
            for (int i = 0; i < 500; ++i)
                faved.add_preset(preset("Old " + juce::String(i)));
            const auto old = bytes_of(faved.get_file());
            const auto old_keys = faved.get_keys();
            ASSERT_GT(old.getSize(), room_left);

            {
                const auto failure = fail(faved.get_file().getParentDirectory());
                faved.set_contains(preset("New"), true);
                // Checked while the fault lasts: the list in memory must already match the old
                // file.
                EXPECT_FALSE(faved.contains(preset("New"), false));
                EXPECT_EQ(faved.get_keys(), old_keys);
            }

            EXPECT_EQ(bytes_of(faved.get_file()), old);
            EXPECT_EQ(names_in(faved.get_file().getParentDirectory()), juce::StringArray { "FAVED.txt" });
        });
}

TEST(FailingDisk, SettingsThatCannotBeSavedKeepTheOldFileAndWaitForRoom)
{
    for_each_fault(
        [](const char* fault, const auto& fail)
        {
            const auto file = PluginSpec::get_settings_file();
            SettingsFile settings { file, PluginSpec::get_settings_options() };
            settings.setValue("KEPT", "old");
            const auto old = bytes_of(file);
            // setValue has written the file by itself. Without these bytes the comparison below
            // would prove nothing.
            ASSERT_FALSE(old.isEmpty());

            {
                const auto failure = fail(file.getParentDirectory());
                // Less than a write buffer, so that the disk cuts the one write short.
                settings.setValue("NEW", long_text(12 * 1024));
                EXPECT_TRUE(settings.needsToBeSaved());
                EXPECT_FALSE(settings.saveIfNeeded());
                EXPECT_EQ(bytes_of(file), old);
            }
            EXPECT_EQ(names_in(file.getParentDirectory()), juce::StringArray { file.getFileName() });

            // Once there is room again, the change that waited is written.
            if (juce::String(fault).endsWith("full disk"))
            {
                EXPECT_TRUE(settings.saveIfNeeded());
                // A second object reads the file, so the values cannot come from the memory of the
                // first.
                const SettingsFile reread { file, PluginSpec::get_settings_options() };
                EXPECT_EQ(reread.getValue("KEPT"), "old");
                EXPECT_EQ(reread.getValue("NEW"), long_text(12 * 1024));
            }
        });
}
} // namespace zelk
