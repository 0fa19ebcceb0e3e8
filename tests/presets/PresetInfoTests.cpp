/*
 * Checks what read_preset_metadata makes of a file, and how the resulting records compare and are
 * looked up. Tests write either proper presets through test::write_preset or raw bytes through
 * write_bytes, then read them back. Pack, subfolder, name and key come from the path, while
 * author, notes and tags come from the root of the stored tree. An unreadable file gives a record
 * for which is_preset() is false, and its info must not be dereferenced.
 */
#include "tests/support/HostileStates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetInfo.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
juce::File user_file(const juce::String& path)
{
    return PluginSpec::get_user_presets_folder().getChildFile(path);
}

// Writes the bytes unchanged, for content that write_preset would not produce, and creates missing
// parent folders first.
juce::File write_bytes(const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE(file.replaceWithData(bytes.getData(), bytes.getSize()));
    return file;
}
} // namespace

TEST(PresetInfo, MetadataComesFromTheRootAndThePlaceFromThePath)
{
    const auto file = test::write_preset(user_file(test::utf8("Bass/Deep/Größe 雲.vusk")),
                                         test::PresetMetadata { "ann", "Soft and low", { "MIX", "WARM" } });
    const auto preset = read_preset_metadata(file);

    // Must stop the test on failure, since info is dereferenced next.
    ASSERT_TRUE(preset.is_preset());
    const auto& info = *preset.info;
    EXPECT_EQ(info.name, test::utf8("GRÖßE 雲"));
    EXPECT_EQ(info.author, "ANN");
    EXPECT_EQ(info.notes, "Soft and low");
    EXPECT_EQ(info.tags, (juce::StringArray { "MIX", "WARM" }));
    EXPECT_EQ(info.pack, "USER");
    // Just the first folder, in upper case; the key below keeps the whole path in its own letter
    // case.
    EXPECT_EQ(info.subfolder, "BASS");
    EXPECT_EQ(info.key, test::utf8("USER:Bass:Deep:GRÖßE 雲.vusk"));
    EXPECT_EQ(preset.get_description(), test::utf8("USER - BASS:   GRÖßE 雲.vusk (by ANN)"));

    const auto plain = read_preset_metadata(test::write_preset(user_file("Warm Pad.vusk"), test::PresetMetadata {}));
    EXPECT_EQ(plain.info->subfolder, "<NO SUBDIRS>");
    // The description leaves out the subfolder when there is none, and the "(by ...)" part when
    // the author is empty.
    EXPECT_EQ(plain.get_description(), "USER:   WARM PAD.vusk");
}

TEST(PresetInfo, LongNotesThatPushTheMetadataPastTheFirstBytesStillGiveIt)
{
    // The author is stored after the notes, so longer notes move it past what the first read takes in.
    for (const int notes_length : { 19900, 20100, 200000 })
    {
        const auto notes = juce::String::repeatedString("n", notes_length);
        const auto file = test::write_preset(user_file("Long.vusk"), test::PresetMetadata { "ann", notes, { "PAD" } });
        const auto preset = read_preset_metadata(file);

        ASSERT_TRUE(preset.is_preset()) << notes_length;
        EXPECT_EQ(preset.info->author, "ANN") << notes_length;
        // Compared inside EXPECT_TRUE so that a failure does not print up to 200000 characters
        // twice.
        EXPECT_TRUE(preset.info->notes == notes) << notes_length;
        EXPECT_EQ(preset.info->tags, juce::StringArray { "PAD" }) << notes_length;
    }
}

TEST(PresetInfo, MetadataIsAllThreePropertiesOrNone)
{
    // Has notes and an author but no tags. The parts added below make it a valid preset, so the
    // missing property is the one thing that sets it apart.
    juce::ValueTree root(PluginSpec::get_plugin_id());
    root.setProperty("Q_NOTES", "notes", nullptr);
    root.setProperty("Q_AUTHOR", "ann", nullptr);
    juce::ValueTree parts("PARTS");
    parts.appendChild(juce::ValueTree("KORB_SPECIFIC_STATE"), nullptr);
    root.appendChild(parts, nullptr);
    juce::MemoryOutputStream stream;
    root.writeToStream(stream);

    const auto preset = read_preset_metadata(write_bytes(user_file("two.vusk"), stream.getMemoryBlock()));
    ASSERT_TRUE(preset.is_preset());
    // The author and notes in the file are ignored because the set is incomplete.
    EXPECT_TRUE(preset.info->author.isEmpty());
    EXPECT_TRUE(preset.info->notes.isEmpty());
    // Written with no metadata at all, and still a preset.
    EXPECT_TRUE(read_preset_metadata(test::write_preset(user_file("old.vusk"), std::nullopt)).is_preset());
}

TEST(PresetInfo, AnythingButAValidPresetIsLoggedAndGivesNoRecord)
{
    // These three trees fail one step later each: a foreign root type, then the right root without
    // parts, then parts without the state inside.
    juce::MemoryOutputStream foreign;
    juce::ValueTree("Other_Plugin").writeToStream(foreign);
    juce::MemoryOutputStream no_parts;
    juce::ValueTree(PluginSpec::get_plugin_id()).writeToStream(no_parts);
    juce::MemoryOutputStream no_state;
    juce::ValueTree root(PluginSpec::get_plugin_id());
    root.appendChild(juce::ValueTree("PARTS"), nullptr);
    root.writeToStream(no_state);

    // A root that claims a billion properties, and a node nested far too deep: the framework's reader would hang.
    const char huge_count[] = "Vusk_Plugin\0\x04\xff\xff\xff\x3f";
    // The length is passed to append because the bytes contain zeros, at which a plain C string
    // would end.
    juce::MemoryBlock deep;
    for (int i = 0; i < 5000; ++i)
        deep.append("N\0\0\x01", 4);

    // File content and the start of the message it should log. The size of huge_count is reduced
    // by one to leave out the zero that ends the literal.
    const std::pair<juce::MemoryBlock, const char*> cases[] = {
        { foreign.getMemoryBlock(), "File has invalid format: " },
        { juce::MemoryBlock("garbage", 7), "File has invalid format: " },
        { juce::MemoryBlock(huge_count, sizeof(huge_count) - 1), "File has invalid format: " },
        { deep, "File has invalid format: " },
        // Thousands of tags, each a single byte of the file.
        { test::empty_tags_state("Vusk_Plugin", 100000), "File has invalid format: " },
        { no_parts.getMemoryBlock(), "File has invalid data: " },
        { no_state.getMemoryBlock(), "File does not contain metadata: " },
    };
    for (const auto& [bytes, message] : cases)
    {
        // A new capture for each case, made before the read, so the count below covers this file
        // alone.
        const test::LogCapture log;
        const auto file = write_bytes(user_file("bad.vusk"), bytes);
        EXPECT_FALSE(read_preset_metadata(file).is_preset()) << message;
        // Exactly one line, with the full path after the message.
        EXPECT_EQ(log.count(message + file.getFullPathName()), 1) << message;
    }

    // A missing file, a folder and an empty File also give no record, but nothing is logged for
    // them.
    const test::LogCapture log;
    EXPECT_FALSE(read_preset_metadata(user_file("missing.vusk")).is_preset());
    EXPECT_FALSE(read_preset_metadata(PluginSpec::get_user_presets_folder()).is_preset());
    EXPECT_FALSE(read_preset_metadata({}).is_preset());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(PresetInfo, RecordsAreEqualByContentWithPathsComparedAsOnDisk)
{
    const auto file = user_file("a.vusk");
    // The same path in capitals, which names the same file only where the platform ignores letter
    // case.
    const auto shouted = juce::File(file.getFullPathName().toUpperCase());
    const PresetInfo preset("A", file, "USER", "<NO SUBDIRS>", "ANN", "Notes", { "MIX", "WARM" });

    EXPECT_EQ(preset, PresetInfo("A", file, "USER", "<NO SUBDIRS>", "ANN", "Notes", { "MIX", "WARM" }));
    EXPECT_EQ(PresetInfo(), PresetInfo());
    // Notes are compared with their letter case, and below, tags with their order.
    EXPECT_FALSE(preset == PresetInfo("A", file, "USER", "<NO SUBDIRS>", "ANN", "notes", { "MIX", "WARM" }));
    EXPECT_FALSE(preset == PresetInfo("A", file, "USER", "<NO SUBDIRS>", "ANN", "Notes", { "WARM", "MIX" }));
    EXPECT_FALSE(PresetInfo().is_preset());

    // The empty record comes first so that the search has to get past an entry without a file; the
    // preset is therefore at index 1.
    const juce::Array<PresetInfo> list { PresetInfo(), preset };
    EXPECT_EQ(index_of_preset_file(list, file.getFullPathName()), 1);
    // -1 stands for not found.
    EXPECT_EQ(index_of_preset_file(list, shouted.getFullPathName()), platform::paths_ignore_case() ? 1 : -1);
    EXPECT_EQ(index_of_preset_file({}, file.getFullPathName()), -1);

    const juce::StringArray texts { "a", "b", "c", "d" };
    EXPECT_EQ(string_array_to_text(texts), "{ a, b, c, d }");
    // The way to a var and back keeps content and order, while a var that holds no list gives an
    // empty one.
    EXPECT_EQ(var_to_string_array(string_array_to_var(texts)), texts);
    EXPECT_TRUE(var_to_string_array("not a list").isEmpty());
}
} // namespace zelk
