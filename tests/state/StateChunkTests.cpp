/*
 * Checks how the whole plugin state travels as bytes: as the chunk a host stores, in binary or XML
 * form, and as a preset file on disk. The helpers at the top spell out the binary stream by hand,
 * so a rig's output is compared with bytes that don't come from the writer under test. Several
 * tests change one rig, store it, load the result into a second rig and compare values, patch name
 * and path. The failure tests check that a refused load or save leaves the state, and the old
 * file, as they were.
 */
#include "tests/state/StateTestParts.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateTree.h"
#include "zelk_lib/state/TreeReader.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk
{
namespace
{
using namespace std::string_literals;
using test::PartRig;

// The pieces of the binary stream, each as the format spells it out.
std::string name(const std::string& text)
{
    return text + '\0';
}

std::string text_value(const std::string& text)
{
    // The length takes one byte and counts the marker 5 and the closing zero besides the text, so
    // "red" gives 01 05 05, the three letters and 00. A text may have at most 253 characters here.
    return "\x01"s + static_cast<char>(text.size() + 2) + "\x05" + text + '\0';
}

/// A count from 1 to 255.
std::string count(int n)
{
    // The first byte says how many bytes the number takes. Zero has no number bytes at all, which
    // is why it has its own constant below.
    return "\x01"s + static_cast<char>(n);
}

const auto none = "\0"s; // a count of 0
const auto true_value = "\x01\x01\x02"s;
const auto false_value = "\x01\x01\x03"s;
// The length 9 is the marker 4 plus the eight bytes of a little-endian double; 0.25 is
// 0x3fd0000000000000. The s suffix keeps the embedded zeros, where a plain char pointer would end
// at the first one.
const auto quarter = "\x01\x09\x04"s + "\0\0\0\0\0\0\xd0\x3f"s;       // 0.25
const auto plain_21000 = "\x01\x09\x04"s + "\0\0\0\0\0\x82\xd4\x40"s; // 21000.0

std::string param(const std::string& id, const std::string& value)
{
    return name("PARAM") + count(2) + name("id") + text_value(id) + name("value") + value + none;
}

/// What a rig at its defaults stores, with the random ids put in.
std::string expected_bytes(const PartRig& rig, const std::string& patch_properties, int num_patch_properties,
                           bool dirty = false)
{
    const auto parts_id = get_object_id(rig.param_state.state.getChildWithName(StateIds::PARTS)).toStdString();
    const auto part_id = get_object_id(rig.part_node()).toStdString();

    // Order counts, as the stream lists properties in the order the tree holds them:
    // patch_properties has to follow dirty, and num_patch_properties has to match the entries in
    // it, since it raises the count from 2. The root has three children, two PARAM nodes and
    // PARTS.
    return name("Vusk_Plugin") + none + count(3) + param("cutoff", plain_21000) + param("gain", quarter) + name("PARTS")
           + count(2 + num_patch_properties) + name("object_id") + text_value(parts_id) + name("dirty")
           + (dirty ? true_value : false_value) + patch_properties + count(1) + name("COLOUR_PART") + count(2)
           + name("object_id") + text_value(part_id) + name("colour") + text_value("red") + none;
}

std::string to_string(const juce::MemoryBlock& block)
{
    return block.isEmpty() ? std::string {} : std::string(static_cast<const char*>(block.getData()), block.getSize());
}

juce::File preset_file(const juce::String& path = "Pads/Soft Pad.vusk")
{
    return test::scratch_folder().getChildFile(path);
}
} // namespace

TEST(StateChunk, HoldsTheStateTreeInTheBinaryStreamAndNothingElse)
{
    PartRig rig;
    EXPECT_EQ(to_string(rig.store()), expected_bytes(rig, {}, 0));

    rig.state.set_patch_filename("/somewhere/else.vusk", false);
    // expected_bytes writes the flag as false by default, so it is set to false before storing.
    rig.state.set_dirty(false);
    EXPECT_EQ(to_string(rig.store()),
              expected_bytes(rig, name("PATCH_FILENAME") + text_value("/somewhere/else.vusk"), 1));
}

TEST(StateChunk, BringsBackTheSoundButNoFile)
{
    PartRig rig;
    rig.set("cutoff", 3000.0f);
    rig.set("gain", 0.8f);
    juce::ignoreUnused(rig.state.set_patch_name("Warm"));
    rig.state.set_patch_filename(preset_file().getFullPathName(), true);
    rig.part_node().setProperty("colour", "blue", nullptr).appendChild(juce::ValueTree { "CHILD" }, nullptr);

    PartRig other;
    ASSERT_TRUE(other.load(rig.store()));
    EXPECT_NEAR(other.value("cutoff"), 3000.0f, 0.01f);
    EXPECT_EQ(other.value("gain"), 0.8f);
    EXPECT_EQ(other.state.get_patch_name(), "Warm");
    EXPECT_EQ(other.state.get_patch_filename(), "");
    EXPECT_EQ(other.part_node()["colour"].toString(), "blue");
    EXPECT_EQ(other.part_node().getNumChildren(), 1);
    // The load runs as a transaction of the undo manager, which the next test relies on to take it
    // back.
    EXPECT_EQ(other.undo_manager.getUndoDescription(), "switch sound");
}

TEST(StateChunk, AHostsThreadStoresThePartsAsTheMessageThreadLeftThem)
{
    PartRig source;
    juce::ignoreUnused(source.state.set_patch_name("Warm"));
    source.part_node().appendChild(juce::ValueTree { "CHILD" }, nullptr);

    PartRig rig;
    // Stores in binary form on another thread and parses the chunk at once, so run_on_worker has
    // to return after the work is done; the lambda holds chunk by reference.
    const auto stored_on_host_thread = [&rig]
    {
        juce::MemoryBlock chunk;
        test::run_on_worker([&] { rig.state.store_plugin_state(chunk, false); });
        return TreeReader::read_tree(chunk.getData(), chunk.getSize()).getChildWithName(StateIds::PARTS);
    };

    ASSERT_TRUE(rig.load(source.store()));
    EXPECT_EQ(stored_on_host_thread()[StateIds::PATCH_NAME].toString(), "Warm");
    EXPECT_EQ(stored_on_host_thread().getChild(0).getNumChildren(), 1);

    // Undoing the load removes the name and the child, and a store from the other thread must show
    // that too, not a copy kept from the load.
    rig.undo_manager.undo();
    EXPECT_FALSE(stored_on_host_thread().hasProperty(StateIds::PATCH_NAME));
    EXPECT_EQ(stored_on_host_thread().getChild(0).getNumChildren(), 0);
}

TEST(StateChunk, AnUnreadableChunkChangesNothing)
{
    PartRig source;
    source.set("gain", 0.8f);
    const auto good = to_string(source.store());

    // The last byte of a good chunk is the child count of COLOUR_PART, and even a chunk lacking
    // that single zero is refused. "endless children" claims 0x7fffffff children and then ends.
    const std::pair<const char*, std::string> cases[] = {
        { "empty", "" },
        { "cut short", good.substr(0, good.size() / 2) },
        { "cut before the last byte", good.substr(0, good.size() - 1) },
        { "no parts", name("Vusk_Plugin") + "\0\x01"s + param("gain", quarter) },
        { "endless children", name("Vusk_Plugin") + "\0\x04\xff\xff\xff\x7f"s },
        { "text", "not a state at all" },
    };
    for (const auto& [what, bytes] : cases)
    {
        PartRig rig;
        // The extra child would disappear if a failed load replaced the parts before finding the
        // fault.
        rig.part_node().appendChild(juce::ValueTree { "CHILD" }, nullptr);
        const test::LogCapture log;

        EXPECT_FALSE(rig.state.load_plugin_state(bytes.data(), static_cast<int>(bytes.size()), false, {})) << what;
        EXPECT_TRUE(log.contains("can't load plugin state as the format is incorrect.")) << what;
        EXPECT_EQ(rig.value("gain"), 0.25f) << what;
        EXPECT_EQ(rig.part_node().getNumChildren(), 1) << what;
    }

    PartRig rig;
    // Reading stops where the root node is complete, so whatever follows is ignored.
    const auto trailing = good + "more bytes";
    EXPECT_TRUE(rig.state.load_plugin_state(trailing.data(), static_cast<int>(trailing.size()), false, {}));
    EXPECT_EQ(rig.value("gain"), 0.8f);
}

TEST(StateChunk, TheXmlFormIsReadWhenAskedFor)
{
    PartRig source;
    source.set("gain", 0.8f);
    juce::MemoryBlock chunk;
    source.state.store_plugin_state(chunk, true);
    ASSERT_GT(chunk.getSize(), 8u);
    EXPECT_EQ(std::string(static_cast<const char*>(chunk.getData()), 4), "VC2!");

    PartRig rig;
    EXPECT_TRUE(rig.state.load_plugin_state(chunk.getData(), static_cast<int>(chunk.getSize()), true, {}));
    EXPECT_EQ(rig.value("gain"), 0.8f);

    // Malformed UTF-8 keeps its ASCII characters, and a length past the end takes what there is.
    const auto xml = "<Vusk_Plugin><PARAM id=\"gain\" value=\"0.5\"/><PARTS><COLOUR_PART colour=\"r\xff\xe2\x82\"/>"
                     "</PARTS></Vusk_Plugin>"s;
    // The length field is little-endian and claims 65535 bytes, far more than the XML holds. The
    // three bad bytes after r come out as one question mark each.
    juce::MemoryBlock odd_text("VC2!\xff\xff\0\0", 8);
    odd_text.append(xml.data(), xml.size());
    EXPECT_TRUE(rig.state.load_plugin_state(odd_text.getData(), static_cast<int>(odd_text.getSize()), true, {}));
    EXPECT_EQ(rig.value("gain"), 0.5f);
    EXPECT_EQ(rig.part_node()["colour"].toString(), "r???");

    juce::MemoryBlock other_tag;
    juce::AudioProcessor::copyXmlToBinary(juce::XmlElement("OTHER"), other_tag);
    // The framework's parser would never return from this one.
    const juce::String looping = "<?xml version=\"1.0\"?><Vusk_Plugin><?x?>text</Vusk_Plugin>";
    juce::MemoryOutputStream processing_instruction;
    processing_instruction.write("VC2!", 4);
    // The length includes the closing zero written on the next line, hence the + 1.
    processing_instruction.writeInt(static_cast<int>(looping.getNumBytesAsUTF8() + 1));
    processing_instruction << looping << '\0';

    // The two messages differ only in the exclamation mark: with it, the bytes gave no XML;
    // without it, the XML was read but has the wrong root tag.
    const std::pair<juce::MemoryBlock, const char*> failures[] = {
        { juce::MemoryBlock("VC2!", 4), "Can't load - invalid format!" },
        { processing_instruction.getMemoryBlock(), "Can't load - invalid format!" },
        { other_tag, "Can't load - invalid format" },
    };
    for (const auto& [bytes, warning] : failures)
    {
        EXPECT_FALSE(rig.state.load_plugin_state(bytes.getData(), static_cast<int>(bytes.getSize()), true, {}));
        EXPECT_EQ(rig.shown_message, warning);
    }
}

TEST(StateFiles, ASavedPresetHoldsTheSoundUnderItsNameAndNoPath)
{
    PartRig rig;
    // Set so that the test can tell a flag cleared before writing from one cleared after it.
    rig.state.set_dirty(true);
    juce::File saved;
    rig.state._on_saved_to_file.connect(&rig, [&](const juce::File& file) { saved = file; });

    const auto file = preset_file();
    ASSERT_TRUE(rig.state.save_state_to_file(file, true));

    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    // The file carries the flag as it was when it was written.
    EXPECT_EQ(to_string(bytes), expected_bytes(rig, name("PATCH_NAME") + text_value("Soft Pad"), 1, true));
    EXPECT_EQ(rig.state.get_patch_name(), "Soft Pad");
    EXPECT_EQ(rig.state.get_patch_filename(), file.getFullPathName());
    EXPECT_EQ(rig.state.get_current_file(), file);
    EXPECT_FALSE(rig.state.is_dirty());
    EXPECT_EQ(rig.shown_message, "Successfully wrote current state as 'Soft Pad.vusk'");
    EXPECT_EQ(saved, file);

    PartRig other;
    other.set("gain", 1.0f);
    ASSERT_TRUE(other.state.set_plugin_state_from_file(file, true, false, {}));
    EXPECT_EQ(other.value("gain"), 0.25f);
    EXPECT_EQ(other.state.get_patch_name(), "Soft Pad");
    EXPECT_EQ(other.state.get_patch_filename(), file.getFullPathName());
    EXPECT_EQ(other.state.get_current_file(), file);

    // A missing file and a folder are both refused, and the path of the last good load stays.
    EXPECT_FALSE(other.state.set_plugin_state_from_file(preset_file("absent.vusk"), true, false, {}));
    EXPECT_FALSE(other.state.set_plugin_state_from_file(test::scratch_folder(), true, false, {}));
    EXPECT_EQ(other.state.get_patch_filename(), file.getFullPathName());

    // A preset is named after its file, once, whatever name it holds.
    const auto renamed = preset_file("Pads/Renamed.vusk");
    ASSERT_TRUE(file.copyFileTo(renamed));
    int name_changes = 0;
    other.state._on_patch_name_change.connect(&other, [&name_changes] { ++name_changes; });
    // The copy still holds "Soft Pad" inside, yet the name goes to "Renamed" in a single change.
    ASSERT_TRUE(other.state.set_plugin_state_from_file(renamed, true, false, {}));
    EXPECT_EQ(other.state.get_patch_name(), "Renamed");
    EXPECT_EQ(name_changes, 1);
}

TEST(StateFiles, AFailedSaveKeepsTheOldFileTheNameAndTheFlag)
{
    const auto file = preset_file();
    const auto save_read_only = [&file](TheState& state)
    {
        file.setReadOnly(true);
        const bool saved = state.save_state_to_file(file, true);
        // Made writable again so that the next case can put the old preset back.
        file.setReadOnly(false);
        return saved;
    };
    const auto save_to_full_disk = [&file](TheState& state)
    {
        // The return value is worked out before disk is destroyed, so the save fails while the
        // checks that follow find the disk working again.
        const test::FailingDisk disk { 16 };
        return state.save_state_to_file(file, true);
    };

    const std::pair<const char*, std::function<bool(TheState&)>> cases[] = {
        { "read-only", save_read_only },
        { "full disk", save_to_full_disk },
    };
    for (const auto& [what, save] : cases)
    {
        if (juce::String(what) == "full disk" && !test::FailingDisk::is_available())
            continue;

        PartRig rig;
        ASSERT_TRUE(file.getParentDirectory().createDirectory());
        ASSERT_TRUE(file.replaceWithText("old preset"));
        juce::ignoreUnused(rig.state.set_patch_name("Before"));
        rig.state.set_patch_filename("/before.vusk", true);
        rig.state.set_dirty(true);

        EXPECT_FALSE(save(rig.state)) << what;
        EXPECT_EQ(file.loadFileAsString(), "old preset") << what;
        // One file means that no temporary or half-written file was left beside the preset.
        EXPECT_EQ(file.getParentDirectory().getNumberOfChildFiles(juce::File::findFiles), 1) << what;
        EXPECT_EQ(rig.state.get_patch_name(), "Before") << what;
        EXPECT_EQ(rig.state.get_patch_filename(), "/before.vusk") << what;
        EXPECT_TRUE(rig.state.is_dirty()) << what;
        EXPECT_EQ(rig.shown_message, "Save failed - no permission to access the file " + file.getFullPathName())
            << what;
    }
}

TEST(StateFiles, WriteStateFileReplacesOnlyWhatItCouldWriteWhole)
{
    if (!test::FailingDisk::is_available())
        GTEST_SKIP();

    const auto file = preset_file("section.preset");
    ASSERT_TRUE(write_state_file(juce::ValueTree { "OLD" }, file));

    bool written = true;
    {
        // The braces end the failing disk before the old file is read back.
        const test::FailingDisk disk { 8 };
        written = write_state_file({ "NEW", { { "long", juce::String::repeatedString("x", 100) } } }, file);
    }
    EXPECT_FALSE(written);

    bool ok = false;
    juce::String error;
    EXPECT_TRUE(read_state_file(file, "OLD", ok, error).isValid());
    EXPECT_TRUE(ok);
}
} // namespace zelk
