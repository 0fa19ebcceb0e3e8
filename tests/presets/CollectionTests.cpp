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

juce::MemoryBlock bytes_of(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

juce::MemoryBlock bytes(const char* text)
{
    return juce::MemoryBlock(text, std::strlen(text));
}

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
    EXPECT_FALSE(faved.get_file().exists());

    faved.add_preset(user("A.vusk"));
    faved.add_preset(user("A.vusk"));
    faved.add_preset(user(test::utf8("Größe 雲.vusk")));
    EXPECT_EQ(bytes_of(faved.get_file()), bytes(test::utf8("USER:A.vusk\r\nUSER:GRÖßE 雲.vusk").toRawUTF8()));
    EXPECT_TRUE(faved.contains(user("a.vusk"), false));

    ASSERT_TRUE(faved.get_file().replaceWithData("USER:A.vusk\nUSER:B.vusk\rUSER:A.vusk\r\n", 37));
    faved.remove_preset(user("A.vusk"));
    EXPECT_EQ(bytes_of(faved.get_file()), bytes("USER:B.vusk\r\n"));
    EXPECT_EQ(faved.get_keys(), (juce::StringArray { "USER:B.vusk", "" }));
}

TEST(PresetCollection, ThePresetWithoutFileIsAMemberInMemoryOnly)
{
    PresetCollection faved(favourites_name, PluginSpec::get_collections_folder());
    faved.add_preset(user("A.vusk"));
    const auto before = bytes_of(faved.get_file());

    EXPECT_FALSE(faved.contains({}, true));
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
    mine.add_preset(user("C.vusk"));
    EXPECT_EQ(bytes_of(mine.get_file()), bytes("USER:A.vusk\r\nUSER:B.vusk\r\nUSER:C.vusk"));

    // Bytes that are no UTF-8 are no collection of ours: they stay as they are. An overlong form is none either.
    for (const char* foreign : { "USER:\xff.vusk", "USER:A\xc0\xae"
                                                   "vusk" })
    {
        ASSERT_TRUE(mine.get_file().replaceWithData(foreign, std::strlen(foreign)));
        const test::LogCapture log;
        mine.remove_preset(user("A.vusk"));
        mine.toggle(user("D.vusk"));
        EXPECT_EQ(bytes_of(mine.get_file()), juce::MemoryBlock(foreign, std::strlen(foreign))) << foreign;
        EXPECT_TRUE(log.has_errors()) << foreign;
    }

    // A file that cannot be replaced keeps its old keys, and the failure is logged.
    ASSERT_TRUE(mine.get_file().replaceWithText("USER:A.vusk"));
#if !JUCE_WINDOWS
    ASSERT_TRUE(mine.get_file().setReadOnly(true));
    const test::LogCapture save_log;
    mine.add_preset(user("E.vusk"));
    EXPECT_EQ(bytes_of(mine.get_file()), bytes("USER:A.vusk"));
    EXPECT_TRUE(save_log.contains("Can't save the collection"));
    ASSERT_TRUE(mine.get_file().setReadOnly(false));
#endif
}

TEST(PresetCollectionGroup, CarriesMembershipsOverToARenamedPreset)
{
    PresetCollectionGroup group(nullptr, PluginSpec::get_collections_folder(), std::nullopt);
    group.add_collection(favourites_name);
    group.add_collection(favourites_name);
    group.add_collection("LIVE");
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
    EXPECT_EQ(names.names.size(), 1 + 3 * 2);

    group.remove_preset_everywhere(user("Lush.vusk"));
    EXPECT_FALSE(faved->contains(user("Lush.vusk"), true));
    EXPECT_EQ(names.names.size(), 7);
}

TEST(PresetCollectionGroup, ReloadsACollectionThatChangesOnDisk)
{
    // Another instance's favourites, which this one then watches.
    PresetCollection other(favourites_name, PluginSpec::get_collections_folder());
    other.add_preset(user("A.vusk"));

    std::atomic<bool> stop { false };
    PresetCollectionGroup group(&stop, PluginSpec::get_collections_folder(), std::chrono::milliseconds(10));
    group.add_collection(favourites_name);
    const auto faved = group.get_favourites();
    const Names names(group);

    other.add_preset(user("B.vusk"));
    const auto file = faved->get_file();
    ASSERT_TRUE(file.setLastModificationTime(file.getLastModificationTime() + juce::RelativeTime::seconds(5)));
    ASSERT_TRUE(test::pump_until([&] { return names.names.contains(favourites_name); }));
    EXPECT_EQ(faved->get_keys(), (juce::StringArray { "USER:A.vusk", "USER:B.vusk" }));
    stop = true;
}
} // namespace zelk
