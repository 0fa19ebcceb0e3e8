/*
 * Runs the platform functions on real files in a scratch folder, on a real window and on the
 * recorded list of opened addresses. Whether two spellings name the same file depends on the disk,
 * so the path tests ask paths_ignore_case() and expect their answers to match it.
 */
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/platform/System.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
namespace
{
juce::File scratch(const char* relative_path)
{
    // The names hold letters outside ASCII, which a juce::String built straight from a char
    // pointer does not accept.
    return test::scratch_folder().getChildFile(juce::String::fromUTF8(relative_path));
}
} // namespace

TEST(Paths, CompareAsTheFileSystemDoesInAnyAlphabet)
{
    // The ß stays, as its usual capital form would be two letters. So do @ and [, the neighbours
    // of A and Z.
    EXPECT_EQ(platform::to_upper_case(juce::String::fromUTF8("Größe 雲 ж@z[")),
              juce::String::fromUTF8("GRÖßE 雲 Ж@Z["));

    // What the disk itself says of two names that differ only in case.
    ASSERT_TRUE(scratch("Pads").createDirectory());
    const bool ignoring = platform::paths_ignore_case();
    EXPECT_EQ(scratch("PADS").isDirectory(), ignoring);

    for (const auto& [a, b] : { std::pair { "Größe/a", "GRÖßE/A" }, std::pair { "été ж", "ÉtÉ Ж" } })
    {
        EXPECT_EQ(platform::same_path(scratch(a), scratch(b)), ignoring) << b;
        // The keys must agree with same_path, so that comparing keys gives the same answer as
        // comparing paths.
        EXPECT_EQ(platform::path_key(scratch(a)) == platform::path_key(scratch(b)), ignoring) << b;
        EXPECT_TRUE(platform::same_path(scratch(a), scratch(a)));
    }
    // Only case is ignored, not accents, so these differ on either kind of disk.
    EXPECT_NE(platform::path_key(scratch("ete")), platform::path_key(scratch("ÉTÉ")));

    EXPECT_EQ(platform::is_inside(scratch("über/a/b"), scratch("ÜBER")), ignoring);
    EXPECT_TRUE(platform::is_inside(scratch("über/a/b"), scratch("über")));
    // A folder is not inside itself, and "pads 2" merely begins with the same letters as "pads",
    // which a plain comparison of prefixes would accept.
    EXPECT_FALSE(platform::is_inside(scratch("pads"), scratch("pads")));
    EXPECT_FALSE(platform::is_inside(scratch("pads 2/a"), scratch("pads")));
}

TEST(Paths, AStampTellsEveryStepOfAFileWithinOneSecond)
{
    const auto file = scratch("half.vusk");
    EXPECT_EQ(platform::stamp_of(file), platform::FileStamp {});

    ASSERT_TRUE(file.replaceWithText("half"));
    const auto half = platform::stamp_of(file);
    EXPECT_EQ(half.size, 4);

    // Finished, and dated back to the whole second at which the framework saw the half.
    const auto seen = file.getLastModificationTime();
    ASSERT_TRUE(file.replaceWithText("whole"));
    ASSERT_TRUE(file.setLastModificationTime(seen));
    EXPECT_EQ(file.getLastModificationTime(), seen);
    // With the date set back, the stamps must still differ, if only by their sizes, 4 and 5.
    EXPECT_NE(platform::stamp_of(file), half);
    EXPECT_EQ(platform::stamp_of(file).size, 5);
}

TEST(Paths, ATypedNameNeverLeavesItsFolder)
{
    const auto folder = test::scratch_folder();
    // Separators and drive letters are refused on each system, not just on the one that gives them
    // a meaning.
    for (const auto* name : { "", ".", "..", ".. ", "../x", "..\\x", "/etc", "a/b", "C:", "C:x", "line\nbreak" })
        EXPECT_FALSE(platform::direct_child(folder, name)) << name;

    // On Linux and macOS JUCE takes a path that begins with ~ as absolute, so it must not reach
    // getChildFile unguarded. The other names only look like a step upwards or are ordinary.
    for (const auto* name : { "~", "~root", "..x", "a.b" })
    {
        // A refused name becomes an empty file here, so the comparisons fail with the name instead
        // of an exception.
        const auto child = platform::direct_child(folder, name).value_or(juce::File());
        EXPECT_EQ(child.getParentDirectory(), folder) << name;
        EXPECT_EQ(child.getFileName(), name);
    }
}

TEST(Paths, ATypedNameFindsAChildOfAnotherCase)
{
    ASSERT_TRUE(scratch("Pads").createDirectory());
    // An existing child is returned as the disk spells it, a missing one as it was typed.
    EXPECT_EQ(platform::find_child(test::scratch_folder(), "PADS").value().getFileName(), "Pads");
    EXPECT_EQ(platform::find_child(test::scratch_folder(), "KEYS").value().getFileName(), "KEYS");

    // Twins, as only a file system that tells case apart holds them: the one that the menus list first, by its bytes.
    if (platform::paths_ignore_case())
        return;
    for (const auto* twin : { "pads", "PADs" })
        ASSERT_TRUE(scratch(twin).createDirectory());
    // No child is spelled "PADS", so the first by bytes wins: "PADs" comes before "Pads" because A
    // sorts before a. An exact spelling goes first, even "pads", which sorts last.
    EXPECT_EQ(platform::find_child(test::scratch_folder(), "PADS").value().getFileName(), "PADs");
    EXPECT_EQ(platform::find_child(test::scratch_folder(), "pads").value().getFileName(), "pads");
}

TEST(Paths, AFailedReplacementKeepsTheTarget)
{
    ASSERT_TRUE(scratch("target").replaceWithText("old"));
    // The source does not exist yet, so the replacement fails and must leave the old content
    // alone.
    EXPECT_FALSE(platform::replace_file(scratch("source"), scratch("target")));
    EXPECT_EQ(scratch("target").loadFileAsString(), "old");

    ASSERT_TRUE(scratch("source").replaceWithText("new"));
    EXPECT_TRUE(platform::replace_file(scratch("source"), scratch("target")));
    EXPECT_EQ(scratch("target").loadFileAsString(), "new");
    // The source is moved, not copied.
    EXPECT_FALSE(scratch("source").exists());
}

TEST(Shell, AnEmptyAddressOpensNothing)
{
    platform::open_url("");
    platform::open_url("https://movarine.example/");
    // The whole list is compared, so an entry from the first call would show.
    EXPECT_EQ(test::desktop().opened_urls, juce::StringArray { "https://movarine.example/" });
}

TEST(System, NamesTheUserAndItsOwnDataFolders)
{
    EXPECT_TRUE(platform::user_name().isNotEmpty());

    // Only asked for, never touched: the sandbox takes over again with the next test.
    platform::use_system_data_folders();
    const auto [user, common] = platform::data_folders();
    const auto temporary = juce::File::getSpecialLocation(juce::File::tempDirectory);
    EXPECT_NE(user, common);
    EXPECT_NE(user, temporary);
    EXPECT_NE(common, temporary);
    // Shows that the switch took effect, as the folder no longer lies among those of the tests.
    EXPECT_FALSE(platform::is_inside(user, test::scratch_folder().getParentDirectory()));

    // Windows creates both with the profile; on Linux they appear with the first program that needs them.
    if ((juce::SystemStats::getOperatingSystemType() & juce::SystemStats::Windows) != 0)
    {
        EXPECT_TRUE(user.isDirectory()) << user.getFullPathName();
        EXPECT_TRUE(common.isDirectory()) << common.getFullPathName();
    }
}

TEST(System, TheHostIsInTheForegroundWhileItsWindowIs)
{
    juce::Component window;
    window.setBounds(0, 0, 100, 100);
    window.addToDesktop(0);
    window.setVisible(true);
    window.toFront(true);
    // The window system reports the new front window through messages, so they have to run before
    // the question is asked.
    test::pump_messages();
    EXPECT_TRUE(platform::host_is_in_foreground());
}

TEST(Host, TheValidatorIsRecognised)
{
    EXPECT_FALSE(platform::host_is_pluginval());
    test::set_host("pluginval");
    EXPECT_TRUE(platform::host_is_pluginval());
}
} // namespace zelk
