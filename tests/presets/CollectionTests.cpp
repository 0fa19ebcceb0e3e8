/*
 * Checks PresetCollection, which keeps preset keys in a text file with one key on a line, and
 * PresetCollectionGroup, which holds several collections and follows their files on disk. Presets
 * go in as full paths and are stored as keys such as USER:A.vusk. Many checks compare the raw
 * bytes of the file, because line breaks, encoding and what a failed change leaves behind are part
 * of the contract. A collection reads its file again before a change, so two objects over the same
 * file don't lose each other's keys.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
juce::String user(const juce::String& name)
{
    return PluginSpec::get_user_presets_folder().getChildFile(name).getFullPathName();
}

// Raw bytes, so that line breaks and encoding count in a comparison. A file that can't be loaded
// gives an empty block.
juce::MemoryBlock bytes_of(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

juce::MemoryBlock bytes(const char* text)
{
    // strlen stops at the first zero byte, so text with a zero inside has to be measured with
    // sizeof instead, as the binary test below does.
    return juce::MemoryBlock(text, std::strlen(text));
}

// Collects the name that comes with each change signal of a group, repeats included, so that both
// the number and the names can be checked.
struct Names : Receiver
{
    explicit Names(PresetCollectionGroup& group)
    {
        group._on_collection_changed.connect(this, [this](const juce::String& name) { names.add(name); });
    }
    ~Names() override { unlink_all(); }

    juce::StringArray names;
};
} // namespace

TEST(PresetCollection, StoresEachKeyOnceOnItsOwnLine)
{
    const auto folder = PluginSpec::get_collections_folder();
    PresetCollection faved(favourites_name, folder);
    ASSERT_EQ(faved.get_file(), folder.getChildFile("FAVED.txt"));
    EXPECT_FALSE(faved.contains(user("A.vusk"), true));
    // Asking for a member must not create the file; the first add does.
    EXPECT_FALSE(faved.get_file().exists());

    faved.add_preset(user("A.vusk"));
    faved.add_preset(user("A.vusk"));
    faved.add_preset(user(test::utf8("Größe 雲.vusk")));
    // The name is put in capitals while the extension stays small, and ß stays as it is. The line
    // break stands between keys, not after the last one.
    EXPECT_EQ(bytes_of(faved.get_file()), bytes(test::utf8("USER:A.vusk\r\nUSER:GRÖßE 雲.vusk").toRawUTF8()));
    EXPECT_TRUE(faved.contains(user("a.vusk"), false));

    // The three lines end in a line feed, a carriage return and both, which makes 12 + 12 + 13 =
    // 37 bytes. All three endings must be read as line breaks.
    ASSERT_TRUE(faved.get_file().replaceWithData("USER:A.vusk\nUSER:B.vusk\rUSER:A.vusk\r\n", 37));
    faved.remove_preset(user("A.vusk"));
    EXPECT_EQ(bytes_of(faved.get_file()), bytes("USER:B.vusk\r\n"));
    // Both lines of A are gone. The break at the end of the file reads as an empty last key, and
    // joining "USER:B.vusk" and "" again gives the same trailing break.
    EXPECT_EQ(faved.get_keys(), (juce::StringArray { "USER:B.vusk", "" }));
}

TEST(PresetCollection, ThePresetWithoutFileIsAMemberInMemoryOnly)
{
    PresetCollection faved(favourites_name, PluginSpec::get_collections_folder());
    faved.add_preset(user("A.vusk"));
    const auto before = bytes_of(faved.get_file());

    EXPECT_FALSE(faved.contains({}, true));
    // An empty path stands for a preset that has no file. It has no key to write, so the bytes on
    // disk must not change.
    faved.toggle({});
    EXPECT_TRUE(faved.contains({}, true));
    EXPECT_EQ(bytes_of(faved.get_file()), before);
}

TEST(PresetCollection, ReadsBeforeEveryChangeAndNeverOverwritesWhatItCannotRead)
{
    const auto folder = PluginSpec::get_collections_folder();
    PresetCollection mine(favourites_name, folder);
    PresetCollection theirs(favourites_name, folder);
    mine.add_preset(user("A.vusk"));
    theirs.add_preset(user("B.vusk"));
    // This object last saw the file with A alone. Had it written from memory, B would be lost
    // here.
    mine.add_preset(user("C.vusk"));
    EXPECT_EQ(bytes_of(mine.get_file()), bytes("USER:A.vusk\r\nUSER:B.vusk\r\nUSER:C.vusk"));

    // A zero byte is no text: the file stays as it is, and each change says that it failed.
    juce::StringArray failures;
    struct Failures : Receiver
    {
        // The receiver is declared after the collection and the list of texts, so it is destroyed,
        // and unlinked, before either of them.
        ~Failures() override { unlink_all(); }
    } receiver;
    mine._on_failure.connect(&receiver, [&failures](const juce::String& text) { failures.add(text); });

    const char binary[] = "USER:A.vusk\r\nUSER:\0.vusk";
    // The size leaves out the closing zero of the literal but keeps the one in the middle, which
    // is the byte under test.
    const juce::MemoryBlock binary_bytes(binary, sizeof(binary) - 1);
    ASSERT_TRUE(mine.get_file().replaceWithData(binary_bytes.getData(), binary_bytes.getSize()));
    const test::LogCapture log;
    mine.remove_preset(user("A.vusk"));
    mine.toggle(user("D.vusk"));
    EXPECT_EQ(bytes_of(mine.get_file()), binary_bytes);
    EXPECT_TRUE(log.has_errors());
    // One failure for the removal and one for the toggle.
    EXPECT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].startsWith("Can't change FAVED - its file cannot be read: ")) << failures[0];

    // A file that cannot be replaced keeps its old keys, and says so.
    ASSERT_TRUE(mine.get_file().replaceWithText("USER:A.vusk"));
#if !JUCE_WINDOWS
    // The file is readable text again, so reading succeeds and it is the saving that fails.
    ASSERT_TRUE(mine.get_file().setReadOnly(true));
    failures.clear();
    const test::LogCapture save_log;
    mine.add_preset(user("E.vusk"));
    EXPECT_EQ(bytes_of(mine.get_file()), bytes("USER:A.vusk"));
    // The failed save must not leave the key in memory either, or the collection would show a
    // member that its file lacks.
    EXPECT_FALSE(mine.contains(user("E.vusk"), false));
    EXPECT_TRUE(save_log.contains("Can't save the collection"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], "Can't save FAVED - its file stays as it was: " + mine.get_file().getFullPathName());
    ASSERT_TRUE(mine.get_file().setReadOnly(false));
#endif
}

TEST(PresetCollection, ReadsLinesInWindowsWesternCodePageAndWritesThemBackAsUtf8)
{
    PresetCollection faved(favourites_name, PluginSpec::get_collections_folder());

    // By hand in the code page, the same in UTF-8, an overlong form, and a byte that the code page leaves undefined.
    const char foreign[] = "USER:\xc9T\xc9.vusk\r\nUSER:GR\xc3\x96SSE.vusk\r\nUSER:\x93\xc0\xae\x81\r\nUSER:A.vusk";
    ASSERT_TRUE(faved.get_file().replaceWithData(foreign, sizeof(foreign) - 1));
    for (const auto* name : { "été.vusk", "ÉTÉ.vusk", "Grösse.vusk", "A.vusk" })
        EXPECT_TRUE(faved.contains(user(test::utf8(name)), true)) << name;

    faved.remove_preset(user("A.vusk"));
    // Removing one key rewrites the remaining lines too, so the file is now UTF-8 throughout.
    EXPECT_EQ(bytes_of(faved.get_file()),
              bytes(test::utf8("USER:ÉTÉ.vusk\r\nUSER:GRÖSSE.vusk\r\nUSER:\u201cÀ®\u0081").toRawUTF8()));
}

TEST(PresetCollectionGroup, CarriesMembershipsOverToARenamedPreset)
{
    PresetCollectionGroup group(nullptr, PluginSpec::get_collections_folder(), std::nullopt);
    group.add_collection(favourites_name);
    group.add_collection(favourites_name);
    group.add_collection("LIVE");
    // The second FAVED was ignored, so LIVE has index 1 and index 2 is past the end, which gives
    // null.
    ASSERT_EQ(group.get_num_collections(), 2);
    EXPECT_EQ(group.index_of("LIVE"), 1);
    EXPECT_EQ(group.get_collection(2), nullptr);
    const auto faved = group.get_favourites();
    const Names names(group);

    faved->set_contains(user("pad#1.vusk"), true);
    group.rename_preset(user("pad#1.vusk"), user("PAD1.vusk"));
    EXPECT_TRUE(faved->contains(user("pad1.vusk"), true));

    group.rename_preset(user("PAD1.vusk"), user("Lush.vusk"));
    EXPECT_TRUE(faved->contains(user("Lush.vusk"), true));
    EXPECT_FALSE(faved->contains(user("PAD1.vusk"), true));
    group.rename_preset(user("Other.vusk"), user("Another.vusk"));
    EXPECT_FALSE(faved->contains(user("Other.vusk"), true) || faved->contains(user("Another.vusk"), true));
    // One signal for set_contains and two for each of the three renames, counting the rename of a
    // preset that is in no collection.
    EXPECT_EQ(names.names.size(), 1 + 3 * 2);

    group.remove_preset_everywhere(user("Lush.vusk"));
    EXPECT_FALSE(faved->contains(user("Lush.vusk"), true));
    // The count is still 7: removing a preset everywhere doesn't send this signal.
    EXPECT_EQ(names.names.size(), 7);
}

TEST(PresetCollectionGroup, ReloadsACollectionThatChangesOnDisk)
{
    // Another instance's favourites, which this one then watches.
    PresetCollection other(favourites_name, PluginSpec::get_collections_folder());
    other.add_preset(user("A.vusk"));

    // Declared before the group, which gets its address and polls with it.
    std::atomic<bool> stop { false };
    PresetCollectionGroup group(&stop, PluginSpec::get_collections_folder(), std::chrono::milliseconds(10));
    group.add_collection(favourites_name);
    const auto faved = group.get_favourites();
    const Names names(group);

    // Most likely within the second in which the group first looked at the file: its size tells the change.
    other.add_preset(user("B.vusk"));
    ASSERT_TRUE(test::pump_until([&] { return names.names.contains(favourites_name); }));
    // The object fetched before the change shows the new keys, so the reload happens in place and
    // holders needn't fetch it again.
    EXPECT_EQ(faved->get_keys(), (juce::StringArray { "USER:A.vusk", "USER:B.vusk" }));
    stop = true;
}
} // namespace zelk
