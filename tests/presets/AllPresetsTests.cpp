/*
 * Runs an AllPresets list against real preset files written into the folders that PluginSpec
 * names. The list takes in what is on disk when it is made; after that it changes through its
 * handlers for added, changed and removed files, or through take_in_saved and remove_preset. Feed
 * passes the signals of a FolderObserver to those handlers, so a test decides with scan() when the
 * disk is compared. Counter counts _on_change, which shows whether a call altered the list or left
 * it alone. The last test instead gives the list a polling interval and a stop flag, and pumps
 * messages until the list has followed the disk.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/AllPresets.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
juce::File user(const juce::String& path)
{
    // An empty path gives the user folder itself, which the tests use as user("").
    return PluginSpec::get_user_presets_folder().getChildFile(path);
}

/// The names of the list, in order.
juce::StringArray names(const AllPresets& all)
{
    juce::StringArray result;
    for (const auto& preset : all.get_presets())
        result.add(preset.info->name);
    return result;
}

/// An observer of the user presets that feeds the list, for scanning by hand.
struct Feed : Receiver
{
    // The lambdas keep a reference to the list, so the list must outlive the feed: declare it
    // first.
    explicit Feed(AllPresets& all)
    {
        // An empty path stands for the whole user folder, so sub-folders such as Pads are compared
        // as well.
        observer.add_folder(user(""));
        observer._on_added.connect(this, [&all](const juce::File& file) { all._on_file_added(file); });
        observer._on_changed.connect(this, [&all](const juce::File& file) { all._on_file_changed(file); });
        observer._on_removed.connect(this, [&all](const juce::File& file) { all._on_file_removed(file); });
    }
    // The body of the destructor runs before the observer member is destroyed, so the connections
    // are cut while both ends still exist.
    ~Feed() override { unlink_all(); }

    // Without a stop flag and an interval, the comparison happens when a test calls scan(), on the
    // test's own thread.
    FolderObserver observer { nullptr, std::nullopt };
};

struct Counter : Receiver
{
    explicit Counter(Signal<>& signal)
    {
        // The lambda holds this object's address, which is why the destructor unlinks it.
        signal.connect(this, [this] { ++count; });
    }
    ~Counter() override { unlink_all(); }

    int count = 0;
};
} // namespace

// The files are written in the reverse of the expected order: the pack first, the user preset
// last. The list must come out as user, factory, packs, so neither the time of writing nor the
// alphabet can explain the result.
TEST(AllPresets, ListsEveryValidPresetOfTheRootsInRootOrder)
{
    test::write_preset(PluginSpec::get_packs_folder().getChildFile("Drums.VuskPack/kick.vusk"));
    test::write_preset(PluginSpec::get_factory_presets_folder().getChildFile("Warm.vusk"));
    test::write_preset(user("Bass/low.vusk"));
    test::write_preset(user(".hidden.vusk"));
    test::write_preset(user("notes.txt"));
    // A folder may end in the preset extension too. It must not be listed, nor may the hidden file
    // or the text file above.
    user("folder.vusk").createDirectory();
    user("corrupt.vusk").replaceWithText("not a state");

    const test::LogCapture log;
    const AllPresets all(nullptr, std::nullopt);
    EXPECT_EQ(names(all), (juce::StringArray { "LOW", "WARM", "KICK" }));
    // The broken file is left out of the list but reported once, with its full path.
    EXPECT_EQ(log.count("File has invalid format: " + user("corrupt.vusk").getFullPathName()), 1);
}

TEST(AllPresets, EachFileIsListedOnceWhicheverEventReportsIt)
{
    test::write_preset(user("a.vusk"));
    AllPresets all(nullptr, std::nullopt);
    const Counter changes(all._on_change);

    // Copied in while the list was made: listed by the scan, then announced.
    all._on_file_added(user("a.vusk"));
    // The scan in the constructor had already found this file, so the announcement must not add a
    // second entry.
    EXPECT_EQ(names(all), (juce::StringArray { "A" }));

    // Seen half-copied, complete at the next look.
    user("b.vusk").replaceWithText("half");
    all._on_file_added(user("b.vusk"));
    EXPECT_EQ(names(all), (juce::StringArray { "A" }));
    test::write_preset(user("b.vusk"), test::PresetMetadata { "ann", "", {} });
    all._on_file_changed(user("b.vusk"));
    EXPECT_EQ(names(all), (juce::StringArray { "A", "B" }));
    EXPECT_EQ(all.get_presets()[1].info->author, "ANN");

    // A record keeps its place; garbage keeps the old one.
    test::write_preset(user("a.vusk"), test::PresetMetadata { "bob", "", {} });
    all._on_file_changed(user("a.vusk"));
    EXPECT_EQ(all.get_presets()[0].info->author, "BOB");
    user("b.vusk").replaceWithText("garbage");
    all._on_file_changed(user("b.vusk"));
    // The garbage replaced the file on disk, yet the record read earlier stays, so a file caught
    // in the middle of a rewrite doesn't drop out of the list.
    EXPECT_EQ(all.get_presets()[1].info->author, "ANN");

    user("text.txt").replaceWithText("text");
    all._on_file_added(user("text.txt"));
    all._on_file_removed(user("unknown.vusk"));
    // Seven handler calls have come by now and the count is three, so a call doesn't signal merely
    // because it came.
    EXPECT_EQ(changes.count, 3);

    all._on_file_removed(user("a.vusk"));
    EXPECT_EQ(names(all), (juce::StringArray { "B" }));
    all.remove_preset(user("b.vusk"));
    EXPECT_TRUE(all.get_presets().isEmpty());
    // The two removals add one signal each, through the handler and through remove_preset: 3 + 2 =
    // 5.
    EXPECT_EQ(changes.count, 5);
}

TEST(AllPresets, TakesInAPresetWrittenInTwoStepsWithinOneSecond)
{
    // The list and the feed both start from this folder, so the test first makes sure that it
    // exists.
    ASSERT_TRUE(user("").isDirectory());
    AllPresets all(nullptr, std::nullopt);
    Feed feed(all);
    const Counter changes(all._on_change);

    ASSERT_TRUE(user("copied.vusk").replaceWithText("half"));
    // Remembered so that the finished file can be given the same time. The size then has to tell
    // the two apart.
    const auto seen = user("copied.vusk").getLastModificationTime();
    feed.observer.scan();
    EXPECT_TRUE(all.get_presets().isEmpty());

    test::write_preset(user("copied.vusk"), test::PresetMetadata { "ann", "", {} });
    ASSERT_TRUE(user("copied.vusk").setLastModificationTime(seen));
    feed.observer.scan();
    EXPECT_EQ(names(all), juce::StringArray { "COPIED" });
    // The half-written file was announced by the first scan but gave no entry and no signal. The
    // one signal belongs to the complete preset.
    EXPECT_EQ(changes.count, 1);
}

TEST(AllPresets, ListsFoldersThatDifferInCaseAloneApartWhereTheDiskDoes)
{
    test::write_preset(user("Pads/A.vusk"), test::PresetMetadata { "ann", "", {} });
    test::write_preset(user(test::utf8("Été/B.vusk")));
    test::write_preset(user("PADS/A.vusk"), test::PresetMetadata { "bob", "", {} });
    test::write_preset(user(test::utf8("ÉTÉ/B.vusk")));
    AllPresets all(nullptr, std::nullopt);
    Feed feed(all);
    const Counter changes(all._on_change);

    if (platform::paths_ignore_case())
    {
        // The second writing of each went into the first folder.
        EXPECT_EQ(all.get_presets().size(), 2);
        // The lookup uses small letters that match neither way of writing the folder, and must
        // still find the entry. BOB shows that the second write replaced the first.
        EXPECT_EQ(all.get_presets()[index_of_preset_file(all.get_presets(), user("pads/a.vusk").getFullPathName())]
                      .info->author,
                  "BOB");
        return;
    }

    // The keys keep their form: the sub-folders as on disk, the name in capitals.
    juce::StringArray keys;
    for (const auto& preset : all.get_presets())
        keys.add(preset.info->key);
    // A sort that heeds case puts PADS before Pads, since 'A' comes before 'a', and the accented
    // letters after both.
    keys.sort(false);
    EXPECT_EQ(keys, (juce::StringArray { "USER:PADS:A.vusk", "USER:Pads:A.vusk", test::utf8("USER:ÉTÉ:B.vusk"),
                                         test::utf8("USER:Été:B.vusk") }));

    feed.observer.scan();
    // The list and the observer each looked at the disk after the four files were written, so the
    // first comparison has nothing to report.
    EXPECT_EQ(changes.count, 0);

    ASSERT_TRUE(user("Pads/A.vusk").deleteFile());
    feed.observer.scan();
    // The second scan checks that the removal is announced once and that the folder in capitals
    // isn't dropped along with its twin.
    feed.observer.scan();
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(all.get_presets().size(), 3);
    EXPECT_EQ(index_of_preset_file(all.get_presets(), user("Pads/A.vusk").getFullPathName()), -1);
    const auto kept = index_of_preset_file(all.get_presets(), user("PADS/A.vusk").getFullPathName());
    ASSERT_GE(kept, 0);
    EXPECT_EQ(all.get_presets()[kept].info->author, "BOB");
}

TEST(AllPresets, TakesInASavedPresetAtOnceButOnlyBelowARoot)
{
    // The list is made before the files and has no feed and no interval, so take_in_saved is the
    // one way in for them.
    AllPresets all(nullptr, std::nullopt);
    test::write_preset(user("Saved.vusk"));
    const auto elsewhere = test::scratch_folder().getChildFile("Exported.vusk");
    test::write_preset(elsewhere);

    EXPECT_TRUE(all.take_in_saved(user("Saved.vusk")));
    // The exported file is a valid preset too. It is refused for its place, outside the preset
    // folders.
    EXPECT_FALSE(all.take_in_saved(elsewhere));
    EXPECT_EQ(names(all), (juce::StringArray { "SAVED" }));
}

TEST(AllPresets, FollowsTheFoldersUntilStopped)
{
    // The list gets the flag's address, so the flag is declared first and destroyed last.
    std::atomic<bool> stop { false };
    ASSERT_TRUE(user("").isDirectory());
    AllPresets all(&stop, std::chrono::milliseconds(10));
    const Counter changes(all._on_change);

    test::write_preset(user("Sub/new.vusk"));
    ASSERT_TRUE(test::pump_until([&] { return names(all) == juce::StringArray { "NEW" }; }));
    // The new sub-folder and the file in it appear together but make one change of the list.
    EXPECT_EQ(changes.count, 1);

    ASSERT_TRUE(user("Sub/new.vusk").deleteFile());
    ASSERT_TRUE(test::pump_until([&] { return all.get_presets().isEmpty(); }));
    EXPECT_EQ(changes.count, 2);

    stop = true;
}
} // namespace zelk
