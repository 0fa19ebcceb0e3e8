/*
 * Tests where the product keeps its files, how its names and links are put together, and how files
 * are written without losing what was there. The tests work on real files in a scratch folder or
 * in the data folders that the platform layer reports, and several check the folder's contents
 * afterwards to catch lost or leftover files. Failures are provoked with read-only files, a file
 * standing where a folder is needed, and a simulated full disk.
 */
#include "tests/support/FailingDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/SafeWrite.h"
#include "zelk_lib/core/SettingsFile.h"
#include "zelk_lib/platform/DataFolders.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(ProductFolders, LieBelowTheDataFoldersAndAreCreatedOnDemand)
{
    // The expected paths are built from the same two roots that the product uses, so the test
    // holds wherever those roots point.
    const auto [user, common] = platform::data_folders();
    const std::pair<juce::File, juce::File> cases[] = {
        { PluginSpec::get_user_presets_folder(), user.getChildFile("Movarine/Vusk/USER PRESETS") },
        { PluginSpec::get_collections_folder(), user.getChildFile("Movarine/Vusk/Collections") },
        { PluginSpec::get_section_presets_folder(), user.getChildFile("Movarine/Vusk/SECTION_PRESETS") },
        { PluginSpec::get_log_folder(), user.getChildFile("Movarine/Vusk/Logs") },
        { PluginSpec::get_use_stats_file(), user.getChildFile("Movarine/Vusk/use_stats.txt") },
        { PluginSpec::get_factory_presets_folder(), common.getChildFile("Movarine/Vusk/FACTORY") },
        { PluginSpec::get_packs_folder(), common.getChildFile("Movarine/Vusk/PACKS") },
    };
    for (const auto& [actual, expected] : cases)
    {
        EXPECT_EQ(actual.getFullPathName(), expected.getFullPathName());
        // Nothing in this test creates these places beforehand, so asking for a path has to create
        // it. That includes the statistics file, not just the folders.
        EXPECT_TRUE(actual.exists()) << actual.getFullPathName();
    }

    // Writing text works just if the path is a file and not a folder. The second call to the
    // getter must then leave the existing content alone rather than create the file afresh.
    ASSERT_TRUE(PluginSpec::get_use_stats_file().replaceWithText("kept"));
    EXPECT_EQ(PluginSpec::get_use_stats_file().loadFileAsString(), "kept");
}

TEST(ProductNames, AreBuiltFromTheProductAndTheMaker)
{
    const auto& config = get_config();
    // The extensions differ in case: presets use the lower-case product name, packs the
    // capitalised one. The log folder is spelled with backslashes here.
    const std::pair<juce::String, const char*> cases[] = {
        { config.get_preset_extension(), ".vusk" },
        { config.get_pack_extension(), ".VuskPack" },
        { config.get_init_patch_name(), "INIT.vusk" },
        { config.get_state_file_name(), "VUSKARA.vusk" },
        { config.get_maker_product_name(), "Movarine_Vusk" },
        { config.get_plugin_id().toString(), "Vusk_Plugin" },
        { config.get_log_folder(), "Movarine\\Vusk\\Logs" },
        { config.get_log_file_name(), "Vusk_logfile.txt" },
        { PluginSpec::get_settings_file().getFileName(), "Vusk.settings" },
        { PluginSpec::get_init_patch_file().getFileName(), "INIT.vusk" },
        { PluginSpec::get_factory_state_file().getFileName(), "VUSKARA.vusk" },
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(config.get_preset_extensions(), juce::StringArray { ".vusk" });
}

TEST(ProductLinks, LeadBelowTheMakersAddress)
{
    // The address is a setting of the build, which may leave it empty.
    const auto maker = PluginSpec::get_maker_url();
    const auto expected_url = maker.isEmpty() ? juce::String() : maker + "vorns/vusk";
    // The product path is appended without a separator, so a maker address that is not empty has
    // to end in exactly one slash.
    EXPECT_TRUE(maker.isEmpty() || (maker.endsWith("/") && !maker.endsWith("//"))) << maker;
    EXPECT_EQ(PluginSpec::get_movarine_product_path(), "vorns/");
    EXPECT_EQ(PluginSpec::get_movarine_product_url(), expected_url);

    PluginSpec::open_maker_website();
    // With an empty address the call must open nothing at all, not an empty link.
    EXPECT_EQ(test::desktop().opened_urls, maker.isEmpty() ? juce::StringArray() : juce::StringArray { maker });
}

TEST(Settings, AreSharedAndWrittenAtOnce)
{
    const auto file = PluginSpec::get_settings_file();
    EXPECT_EQ(file.getParentDirectory(), PluginSpec::get_user_folder());

    SettingsFile settings { file, PluginSpec::get_settings_options() };
    settings.setValue("SCALE", 1.5);
    // No save is requested between setting the value and reading the file, so setValue itself has
    // to write it.
    EXPECT_TRUE(file.loadFileAsString().contains("SCALE"));

    // A second object on the same file stands for another instance. It finds the value under
    // "scale" although it was stored as "SCALE", so keys must ignore case.
    const SettingsFile other { file, PluginSpec::get_settings_options() };
    EXPECT_EQ(other.getDoubleValue("scale"), 1.5);
}

TEST(ProductFolders, AFileInTheWayIsMovedAsideNotDeleted)
{
    const auto place = test::scratch_folder().getChildFile("USER PRESETS");
    ASSERT_TRUE(place.replaceWithText("precious"));
    // Occupies a likely name for the file that gets moved. Moving onto it without looking would
    // destroy the second text.
    ASSERT_TRUE(place.getSiblingFile("USER PRESETS(2)").replaceWithText("also precious"));

    EXPECT_TRUE(PluginSpec::ensure_directory(place).isDirectory());

    juce::StringArray contents;
    for (const auto& file : test::scratch_folder().findChildFiles(juce::File::findFiles, false))
        contents.add(file.loadFileAsString());
    // The order in which files are found is not fixed, so the texts are sorted before they are
    // compared. Both must survive, under whatever names.
    contents.sort(false);
    EXPECT_EQ(contents.joinIntoString("|"), "also precious|precious");
}

TEST(ProductFolders, OneThatCannotBeCreatedIsLogged)
{
    const auto file = test::scratch_folder().getChildFile(juce::Uuid().toString());
    ASSERT_TRUE(file.create());
    // With a plain file as the root of both data folders, no folder can be created below it.
    platform::redirect_data_folders({ .user = file, .common = file });

    // Has to exist before the getters run, because they are what writes the message.
    const test::LogCapture log;
    EXPECT_FALSE(PluginSpec::get_user_presets_folder().exists());
    EXPECT_FALSE(PluginSpec::get_init_patch_file().exists());
    EXPECT_TRUE(log.contains("Can't create the folder"));
}

TEST(SafeWrite, ReplacesAFileAndRefusesAProtectedOne)
{
    // Nothing here creates the folder "new", so the write must do it. The name also takes
    // characters beyond ASCII through the file system calls.
    const auto file = test::scratch_folder().getChildFile(juce::String::fromUTF8("new/Größe 雲.txt"));
    EXPECT_TRUE(FileHelper::write_safely(file, "a longer first text"));
    // Shorter than the first text, so a remainder of the old content would show up in the
    // comparison below. The mixed line ends must arrive unchanged.
    EXPECT_TRUE(FileHelper::write_safely(file, "one\r\ntwo\n"));

    ASSERT_TRUE(file.setReadOnly(true));
    // Three targets that cannot be written: a read-only file, a folder, and a path that treats a
    // file as a folder.
    EXPECT_FALSE(FileHelper::write_safely(file, "refused"));
    EXPECT_FALSE(FileHelper::write_safely(file.getParentDirectory(), "refused"));
    EXPECT_FALSE(FileHelper::write_safely(file.getChildFile("below a file"), "refused"));

    EXPECT_EQ(file.loadFileAsString(), "one\r\ntwo\n");
    // A single file means that neither the successful nor the refused writes left a temporary one
    // behind.
    EXPECT_EQ(file.getParentDirectory().getNumberOfChildFiles(juce::File::findFiles), 1);
}

TEST(SafeWrite, AFullDiskLeavesTheOldFile)
{
    if (!test::FailingDisk::is_available())
        GTEST_SKIP();

    const auto file = test::scratch_folder().getChildFile("file");
    ASSERT_TRUE(FileHelper::write_safely(file, "old"));

    // Smaller and larger than the stream's buffer.
    for (const std::size_t size : { 100, 100000 })
    {
        // Either nothing fits or everything but the last byte, for example 99 of 100. Data that
        // fits into the buffer may not fail until it is flushed, so that late error has to be
        // noticed too.
        for (const std::size_t room : { std::size_t { 0 }, size - 1 })
        {
            // The limit lasts for one pass; the object ends with it, before the next one sets its
            // own.
            const test::FailingDisk disk { room };
            EXPECT_FALSE(FileHelper::write_safely(file, juce::MemoryBlock(size, true)));
        }
    }
    EXPECT_EQ(file.loadFileAsString(), "old");
    EXPECT_EQ(test::scratch_folder().getNumberOfChildFiles(juce::File::findFiles), 1);
}
} // namespace zelk
