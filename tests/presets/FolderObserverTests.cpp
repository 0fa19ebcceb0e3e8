/*
 * Checks how FolderObserver compares its folders with what it last saw and announces the
 * differences. Entries that exist when a folder is added count as known; a later scan(), or
 * polling, reports what was added, changed or removed, and then the watched folder itself. Notes
 * writes the signals down as lines, and take() hands them over and empties the list, so that a
 * step sees its own announcements. The helpers write files and shift their times, since two steps
 * often fall within the same second.
 */
#include "tests/support/Messages.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/SafeWrite.h"
#include "zelk_lib/presets/FolderObserver.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
/// Every announcement, in order, as "added name" and so on.
struct Notes : Receiver
{
    explicit Notes(FolderObserver& observer)
    {
        // Makes one slot for each signal. It keeps the bare pointer to the word, which is fine for
        // literals because they live as long as the program.
        const auto note = [this](const char* what)
        { return [this, what](const juce::File& file) { add(what, file); }; };
        observer._on_added.connect(this, note("added"));
        observer._on_changed.connect(this, note("changed"));
        observer._on_removed.connect(this, note("removed"));
        observer._on_folder_changed.connect(this, note("folder"));
    }
    ~Notes() override { unlink_all(); }

    void add(const char* what, const juce::File& file)
    {
        // Paths are given from the scratch folder on with forward slashes, so the same expected
        // lines hold on Windows.
        lines.add(juce::String(what) + " "
                  + file.getRelativePathFrom(test::scratch_folder()).replaceCharacter('\\', '/'));
    }

    juce::StringArray take()
    {
        auto taken = lines;
        lines.clear();
        return taken;
    }

    juce::StringArray lines;
};

juce::File folder()
{
    // Nothing is created here. The folder comes into being with the first write below it, which
    // some tests put off until the observer is running.
    return test::scratch_folder().getChildFile("watched");
}

// A failed assertion leaves this helper, not the test that called it: the test is marked as failed
// but runs on.
void write(const juce::String& path, const juce::String& text)
{
    ASSERT_TRUE(FileHelper::write_safely(folder().getChildFile(path), text));
}

/// Moves the modification time back, since the framework reads it in whole seconds on Linux. Windows counts finely
/// and, through the framework, sets the times of files only.
void age(const juce::String& path, int seconds)
{
    const auto file = folder().getChildFile(path);
    const bool aged =
        file.setLastModificationTime(file.getLastModificationTime() - juce::RelativeTime::seconds(seconds));
#if JUCE_WINDOWS
    // A folder may refuse the new time here, but a file must accept it.
    ASSERT_TRUE(aged || file.isDirectory());
#else
    ASSERT_TRUE(aged);
#endif
}
} // namespace

TEST(FolderObserver, AnnouncesWhatAppearsChangesAndDisappearsOnce)
{
    // Written before the observer is set up, so these count as known and the first scan must stay
    // silent.
    write("Old/kept.vusk", "old");
    write(".hidden/x.vusk", "x");
    FolderObserver observer(nullptr, std::nullopt);
    observer.add_folder(folder());
    // A folder that doesn't exist may be added; it gives no announcement in the scans that follow.
    observer.add_folder(test::scratch_folder().getChildFile("missing"));
    Notes notes(observer);

    observer.scan();
    EXPECT_TRUE(notes.take().isEmpty());

    write("Sub/new.vusk", "new");
    write(".hidden.vusk", "hidden");
    // The steps take off 10, 20 and then 30 seconds. If they run within one second, the folder's
    // times are still apart, as now - 10 and now - 20, and each step counts as a change.
    age("Sub", 10);
    observer.scan();
    // The hidden file is left out. The watched folder comes last and once, however many entries
    // below it changed.
    EXPECT_EQ(notes.take(),
              (juce::StringArray { "added watched/Sub", "added watched/Sub/new.vusk", "folder watched" }));

    write("Sub/new.vusk", "rewritten");
    age("Sub/new.vusk", 20);
    age("Sub", 20);
    observer.scan();
    EXPECT_EQ(notes.take(),
              (juce::StringArray { "changed watched/Sub", "changed watched/Sub/new.vusk", "folder watched" }));

    ASSERT_TRUE(folder().getChildFile("Sub/new.vusk").moveFileTo(folder().getChildFile("Sub/renamed.vusk")));
    age("Sub", 30);
    observer.scan();
    // A rename is seen as a new file and a missing one. The new path is announced before the old
    // one goes.
    EXPECT_EQ(notes.take(), (juce::StringArray { "added watched/Sub/renamed.vusk", "changed watched/Sub",
                                                 "removed watched/Sub/new.vusk", "folder watched" }));

    ASSERT_TRUE(folder().getChildFile("Sub").deleteRecursively());
    observer.scan();
    EXPECT_EQ(notes.take(),
              (juce::StringArray { "removed watched/Sub", "removed watched/Sub/renamed.vusk", "folder watched" }));
    // A second scan shows that the removal was taken into the observer's record and isn't
    // announced again.
    observer.scan();
    EXPECT_TRUE(notes.take().isEmpty());
}

TEST(FolderObserver, PathsAreOneEntryExactlyWhereTheDiskTakesThemForOne)
{
    write("pad.vusk", "x");
    write("Pads/a.vusk", "x");
    write(test::utf8("Été/a.vusk"), "x");
    FolderObserver observer(nullptr, std::nullopt);
    observer.add_folder(folder());
    // Where the disk ignores case, this is the same folder a second time; elsewhere it is a
    // different path.
    observer.add_folder(juce::File(folder().getFullPathName().toUpperCase()));
    Notes notes(observer);

    if (platform::paths_ignore_case())
    {
        // A rename in case alone leaves one entry, which changes at most its time. Wine may keep the old name.
        for (const auto& [from, to] : { std::pair { "pad.vusk", "PAD.vusk" }, std::pair { "Pads", "PADS" } })
        {
            ASSERT_TRUE(folder().getChildFile(from).moveFileTo(folder().getChildFile(to)));
            age(to, 10);
            observer.scan();
            for (const auto& line : notes.take())
                EXPECT_TRUE(line.startsWith("changed ") || line == "folder watched") << line;
        }
        // The new text has six bytes where the old one had one, so the change shows even if both
        // times read alike.
        ASSERT_TRUE(folder().getChildFile("PAD.vusk").replaceWithText("longer"));
        observer.scan();
        // Compared without regard to case, since the entry may still carry its old name.
        EXPECT_TRUE(notes.take().contains("changed watched/PAD.vusk", true));
        return;
    }

    // Beside each other, they are two entries, in any alphabet: each is announced, and nothing more while neither
    // changes.
    write("PAD.vusk", "second");
    write("PADS/a.vusk", "second");
    write(test::utf8("ÉTÉ/a.vusk"), "second");
    observer.scan();
    auto added = notes.take();
    // The order in which a folder's entries are found isn't fixed here, so the lines are sorted
    // first. The sort heeds case.
    added.sort(false);
    EXPECT_EQ(added.joinIntoString(";"),
              test::utf8("added watched/PAD.vusk;added watched/PADS;added watched/PADS/a.vusk;"
                         "added watched/ÉTÉ;added watched/ÉTÉ/a.vusk;folder watched"));
    observer.scan();
    EXPECT_TRUE(notes.take().isEmpty());

    ASSERT_TRUE(folder().getChildFile("pad.vusk").deleteFile());
    observer.scan();
    // The file in capitals must not hide the loss of its twin, nor be reported as removed with it.
    EXPECT_EQ(notes.take().joinIntoString(";"), "removed watched/pad.vusk;folder watched");
    observer.scan();
    EXPECT_TRUE(notes.take().isEmpty());
    EXPECT_TRUE(folder().getChildFile("PAD.vusk").existsAsFile());
}

TEST(FolderObserver, AFileFinishedWithinTheSecondItWasFirstSeenIsAnnouncedAgain)
{
    FolderObserver observer(nullptr, std::nullopt);
    // The parent is watched because the folder itself doesn't exist yet.
    observer.add_folder(folder().getParentDirectory());
    Notes notes(observer);

    write("copied.vusk", "half");
    const auto seen = folder().getChildFile("copied.vusk").getLastModificationTime();
    observer.scan();
    EXPECT_TRUE(notes.take().contains("added watched/copied.vusk"));

    // The framework reads both times as one.
    write("copied.vusk", "the whole preset");
    // With the times made equal, the size must give the change away: 4 bytes before, 16 now.
    ASSERT_TRUE(folder().getChildFile("copied.vusk").setLastModificationTime(seen));
    observer.scan();
    EXPECT_TRUE(notes.take().contains("changed watched/copied.vusk"));
}

TEST(FolderObserver, TheStopFlagEndsAComparisonWithoutAnnouncing)
{
    // The observer gets the flag's address, so the flag must outlive it.
    std::atomic<bool> stop { false };
    FolderObserver observer(&stop, std::nullopt);
    observer.add_folder(folder().getParentDirectory());
    Notes notes(observer);

    write("a.vusk", "a");
    // Set after the write, so there is a difference to find and the silence can only come from the
    // flag.
    stop = true;
    observer.scan();
    // Gives an announcement that was sent as a message the chance to arrive. Without this, the
    // empty list would prove little.
    test::pump_messages();
    EXPECT_TRUE(notes.take().isEmpty());
}

TEST(FolderObserver, PollingFindsChangesEndsWithTheStopFlagAndGoesRoundNoCycle)
{
    write("Sub/a.vusk", "a");
#if !JUCE_WINDOWS
    // The link Sub/up leads back to the watched folder. An observer that followed it would find
    // Sub/up/Sub/up and so on without end.
    ASSERT_TRUE(folder().createSymbolicLink(folder().getChildFile("Sub/up"), true));
#endif
    std::atomic<bool> stop { false };
    FolderObserver observer(&stop, std::chrono::milliseconds(10));
    observer.add_folder(folder());
    Notes notes(observer);

    write("Sub/b.vusk", "b");
    ASSERT_TRUE(test::pump_until([&] { return notes.lines.contains("added watched/Sub/b.vusk"); }));

    // The link itself may be announced, but nothing below it: -1 means that no such path was
    // found.
    EXPECT_EQ(notes.lines.joinIntoString(";").indexOf("watched/Sub/up/"), -1);
    EXPECT_TRUE(observer.is_polling());

    stop = true;
    // Polling ends some time after the flag is set, not at once, so the test waits for it.
    EXPECT_TRUE(test::pump_until([&] { return !observer.is_polling(); }));
}
} // namespace zelk
