/*
 * Checks that the crash handler writes a dump and gets along with a handler installed before it.
 * One test crashes a child process and looks at what it left in the folder both know; the other
 * installs and removes the handler in the test process, without a crash. The earlier handler has
 * to be installed first in both.
 */
#include "tests/platform/crash/PreviousCrashHandler.h"
#include "zelk_lib/platform/CrashHandler.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// The crashing child runs the test afresh, in a sandbox of its own, so the two meet in a folder of a fixed name.
juce::File meeting_folder()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("vusk-crash-handler-test");
}

juce::Array<juce::File> dumps_in(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, false, "Vusk_dump_*.dmp");
}
} // namespace

TEST(CrashHandler, WritesADumpAndPassesTheCrashToTheHandlerBeforeIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto folder = meeting_folder();
    const auto marker = folder.getChildFile("previous handler ran");
    // The child runs these lines too, but before it crashes, so its marker and dump are still
    // there for the parent to find.
    folder.deleteRecursively();
    ASSERT_TRUE(folder.createDirectory());

    EXPECT_EXIT(
        {
            test::install_previous_crash_handler(marker);
            platform::install_crash_handler(folder, "Vusk", nullptr);
            test::crash();
        },
        testing::ExitedWithCode(test::previous_handler_exit_code), "");

    EXPECT_TRUE(marker.existsAsFile());
    const auto dumps = dumps_in(folder);
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_GT(dumps[0].getSize(), 0);
    folder.deleteRecursively();
}

TEST(CrashHandler, GivesTheCrashBackToTheHandlerBeforeItWhenRemoved)
{
    const auto marker = meeting_folder().getChildFile("unused");
    test::install_previous_crash_handler(marker);

    platform::install_crash_handler(meeting_folder(), "Vusk", nullptr);
    // The second call must not take the handler itself for the earlier one, or a single removal
    // could not restore it.
    platform::install_crash_handler(meeting_folder(), "Vusk", nullptr);
    EXPECT_TRUE(platform::crash_handler_is_installed());
    EXPECT_FALSE(test::previous_crash_handler_is_current());

    platform::remove_crash_handler();
    EXPECT_FALSE(platform::crash_handler_is_installed());
    EXPECT_TRUE(test::previous_crash_handler_is_current());
}
} // namespace zelk
