/*
 * Starts the saver program again and again, kills it after a random delay and reads what is on the
 * disk. One complete round gives the files to start from. After that each kill must leave a
 * preset, favourites and settings that RoundSaver can read whole, from whichever round. The file
 * "saving" tells the test that the saver is about to save.
 */
#include "tests/disk/saver/RoundSaver.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <random>

namespace zelk
{
namespace
{
constexpr int default_kills = 12;
constexpr int start_timeout_ms = 60000;
constexpr int latest_kill_ms = 40;

/// VUSK_KILLS=N asks for the long form.
int kill_count()
{
    // Unset, non-numeric, zero or negative text all end in the default of 12.
    const auto asked = juce::SystemStats::getEnvironmentVariable("VUSK_KILLS", {}).getIntValue();
    return asked > 0 ? asked : default_kills;
}

juce::File saver_program()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getSiblingFile(ZELK_DISK_SAVER);
}

bool wait_for(const juce::File& file)
{
    for (int waited_ms = 0; waited_ms < start_timeout_ms; ++waited_ms)
    {
        if (file.exists())
            return true;
        juce::Thread::sleep(1);
    }
    return false;
}
} // namespace

TEST(KilledSave, LeavesEachFileOldOrNewAndWhole)
{
    const auto folder = test::scratch_folder().getChildFile("saves");
    const auto saving = folder.getChildFile("saving");
    const auto start_saver = [&folder](juce::ChildProcess& saver, const juce::StringArray& rounds)
    {
        juce::StringArray command { saver_program().getFullPathName(), folder.getFullPathName() };
        command.addArray(rounds);
        return saver.start(command, 0);
    };

    // The first round, whole, is what the first kill must not lose.
    juce::ChildProcess first;
    // Round 0 is both first and last, so this saver ends by itself.
    ASSERT_TRUE(start_saver(first, { "0", "0" }));
    ASSERT_TRUE(first.waitForProcessToFinish(start_timeout_ms));
    ASSERT_EQ(first.getExitCode(), 0u);

    test::RoundSaver::use_data_folder(folder);
    std::array<std::optional<int>, 3> rounds;
    const auto found = [&rounds]
    {
        rounds[0] = test::RoundSaver::preset_round();
        rounds[1] = test::RoundSaver::favourites_round();
        rounds[2] = test::RoundSaver::settings_round();
    };
    found();
    ASSERT_EQ(rounds, (std::array<std::optional<int>, 3> { 0, 0, 0 }));

    std::mt19937 random { 20261229 };
    std::uniform_int_distribution<int> kill_after_ms { 0, latest_kill_ms };
    int next_round = 1;
    int changed = 0;
    const int kills = kill_count();
    for (int kill = 0; kill < kills; ++kill)
    {
        // The marker of the previous run must go, or wait_for would return before the new saver is
        // up.
        ASSERT_TRUE(saving.deleteFile());
        juce::ChildProcess saver;
        ASSERT_TRUE(start_saver(saver, { juce::String(next_round) }));
        ASSERT_TRUE(wait_for(saving)) << "the saver did not start";
        juce::Thread::sleep(kill_after_ms(random));
        ASSERT_TRUE(saver.kill());
        // The files are read only once the process is gone, as it could otherwise still change
        // them.
        ASSERT_TRUE(saver.waitForProcessToFinish(start_timeout_ms));

        const auto before = rounds;
        found();
        constexpr std::array names { "preset", "favourites", "settings" };
        for (std::size_t i = 0; i < rounds.size(); ++i)
        {
            // Asserted before the value is used below. It also keeps empty entries out of "before"
            // in the next turn.
            ASSERT_TRUE(rounds[i].has_value()) << "kill " << kill << " left the " << names[i] << " missing or cut";
            changed += *rounds[i] != *before[i] ? 1 : 0;
            // The next saver starts above each round found: with 8, 7 and 7 on the disk it starts
            // at 9, so a new file cannot be mistaken for an old one.
            next_round = std::max(next_round, *rounds[i] + 1);
        }
    }

    // What a kill leaves is a hidden temporary file that nothing reads.
    const auto temporaries = folder.findChildFiles(juce::File::findFiles, true, ".*.tmp").size();
    std::cout << "Killed " << kills << " saves: of " << 3 * kills << " files, " << changed << " were new and "
              << 3 * kills - changed << " old, every one whole; " << temporaries << " temporary files were left."
              << std::endl;
}
} // namespace zelk
