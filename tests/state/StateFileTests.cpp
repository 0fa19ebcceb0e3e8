/*
 * Checks the reader and writer of the binary state stream at the level of bytes, then the files
 * built on them and the merging of trees. Streams are written by hand or by a small writer, read
 * into a tree, and in some tests written back to see that the bytes match. Others are damaged, cut
 * short or claim far more than they hold, and the tests check that bad ones are refused, the
 * costliest before much memory is allocated. The file tests work in a scratch folder and look at
 * the error text or the log as well as the result.
 */
#include "tests/support/HeapWatch.h"
#include "tests/support/HostileStates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"
#include "zelk_lib/state/TreeReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zelk
{
namespace
{
using namespace std::string_literals;

// clang-format off
/// A root with one property of every kind and two children, written out by hand.
const auto every_kind = "ROOT\0" "\x01\x09"
                        "int\0" "\x01\x05\x01" "\xfe\xff\xff\xff"
                        "yes\0" "\x01\x01\x02"
                        "no\0" "\x01\x01\x03"
                        "half\0" "\x01\x09\x04" "\0\0\0\0\0\0\xe0\x3f"
                        "text\0" "\x01\x06\x05" "ab\xc3\xa4\0"
                        "long\0" "\x01\x09\x06" "\0\0\0\0\x01\0\0\0"
                        "list\0" "\x01\x07\x07" "\x01\x02" "\x01\x01\x02" "\0"
                        "blob\0" "\x01\x03\x08" "\0\xff"
                        "void\0" "\0"
                        "\x01\x02"
                        "PARTS\0" "\0" "\0"
                        "LAST\0" "\0" "\0"s;
// clang-format on

juce::ValueTree read(const std::string& bytes)
{
    // An exact allocation, so that the address sanitizer sees any read past the end.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    // The vector is gone once this returns, so the tree must hold copies of its texts and blocks.
    return TreeReader::read_tree(exact.data(), exact.size());
}

std::string repeat(const std::string& text, int times)
{
    std::string result;
    while (--times >= 0)
        result += text;
    return result;
}

juce::File file_with(const std::string& bytes, const juce::String& name = "state")
{
    auto file = test::scratch_folder().getChildFile(name);
    EXPECT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
    return file;
}
} // namespace

// In every_kind a length counts the marker as well as the value. The list has length 7: its
// marker, two bytes for the count of 2, three for true and a single zero for the void element. The
// text's marker stands in a literal of its own, since \x05ab would be read as one escape.
TEST(TreeReader, ReadsEveryKindOfValueAndTheSameBytesAreWrittenBack)
{
    const auto tree = read(every_kind + "bytes after the end");

    ASSERT_TRUE(tree.hasType("ROOT"));
    EXPECT_TRUE(tree["int"].equalsWithSameType(-2));
    EXPECT_TRUE(tree["yes"].equalsWithSameType(true));
    EXPECT_TRUE(tree["no"].equalsWithSameType(false));
    EXPECT_TRUE(tree["half"].equalsWithSameType(0.5));
    EXPECT_EQ(tree["text"].toString(), juce::String::fromUTF8("ab\xc3\xa4"));
    EXPECT_TRUE(tree["long"].equalsWithSameType(juce::int64 { 1 } << 32));
    EXPECT_EQ(tree["list"].size(), 2);
    EXPECT_EQ(to_state_bytes(tree), juce::MemoryBlock(every_kind.data(), every_kind.size()));
}

TEST(TreeReader, ALengthTakesAsFewBytesAsItNeeds)
{
    // 299 bytes of a block and its marker: 300, which is 0x012c.
    const auto bytes = "R\0\x01\x01"
                       "block\0\x02\x2c\x01\x08"s
                       + std::string(299, 'x') + "\0"s;
    const auto tree = read(bytes);

    ASSERT_NE(tree["block"].getBinaryData(), nullptr);
    EXPECT_EQ(tree["block"].getBinaryData()->getSize(), 299u);
    // Writing back proves that the writer also picks two length bytes, low byte first, and not a
    // fixed four.
    EXPECT_EQ(to_state_bytes(tree), juce::MemoryBlock(bytes.data(), bytes.size()));
}

TEST(TreeReader, RefusesAStreamThatIsCutShortAnywhere)
{
    // The longest cut lacks just the closing zero of the last child, and even that makes the whole
    // tree invalid.
    for (std::size_t size = 0; size < every_kind.size(); ++size)
        EXPECT_FALSE(read(every_kind.substr(0, size)).isValid()) << size;

    EXPECT_FALSE(TreeReader::read_tree(nullptr, 10).isValid());
}

TEST(TreeReader, RefusesHostileCountsAndDepthsAtNoCost)
{
    const auto huge = "\x04\xff\xff\xff\x7f"s;

    juce::var nested_arrays;
    // The loop runs max_depth + 1 times, so the arrays nest one level deeper than the bound.
    for (int i = 0; i <= TreeReader::max_depth; ++i)
        nested_arrays = juce::Array<juce::var> { nested_arrays, 0 };
    const auto nested_bytes = to_state_bytes({ "R", { { "p", nested_arrays } } });

    // Two of these are whole but for one rule. The negative count has the sign bit set in its size
    // byte and is followed by a complete node, so ignoring the sign would give a valid tree. The
    // count of five bytes is zero and is refused for its width. The short double has one byte of
    // value where eight are needed.
    const std::pair<const char*, std::string> cases[] = {
        { "properties", "R\0"s + huge },
        { "children", "R\0\0"s + huge },
        { "negative count", "R\0\0\x81\x01R\0\0\0"s },
        { "count of five bytes", "R\0\x05\0\0\0\0\0\0"s },
        { "block", "R\0\x01\x01p\0"s + huge + "\x08\0"s },
        { "array", "R\0\x01\x01p\0\x01\x06\x07"s + huge + "\0"s },
        { "short double", "R\0\x01\x01p\0\x01\x02\x04\0\0"s },
        { "nameless property", "R\0\x01\x01\0\0\0"s },
        { "nested nodes", repeat("R\0\0\x01\x01"s, 200000) + "R\0\0\0"s },
        { "nested arrays", { nested_bytes.begin(), nested_bytes.end() } },
    };
    for (const auto& [name, bytes] : cases)
    {
        // The inputs were built beforehand, so the watch sees what reading them allocates. Memory
        // reserved from a claimed count would go past the bound at once.
        const test::HeapWatch heap;
        EXPECT_FALSE(TreeReader::read_tree(bytes.data(), bytes.size()).isValid()) << name;
        EXPECT_LT(heap.bytes_allocated(), 100000u) << name;
    }
}

TEST(TreeReader, BuildsNoMoreThanAStateCanHold)
{
    using Writer = test::StreamWriter;
    const auto properties = [](std::size_t count)
    {
        Writer writer;
        writer.name("R").count(count);
        // The names differ because a node holds one value for each name; repeated names would not
        // raise the number of properties.
        for (std::size_t i = 0; i < count; ++i)
            writer.name("p" + std::to_string(i)).void_value();
        return writer.count(0).bytes();
    };
    const auto children = [](std::size_t count)
    {
        Writer writer;
        writer.name("R").count(0).count(count);
        for (std::size_t i = 0; i < count; ++i)
            writer.name("C").count(0).count(0);
        return writer.bytes();
    };
    const auto named = [](std::size_t length)
    { return Writer().name("R").count(1).name(std::string(length, 'n')).void_value().count(0).bytes(); };
    const auto tags = [](std::size_t count)
    { return Writer().name("R").count(1).name("T").void_array(count).count(0).bytes(); };

    // Each bound is tried at its last accepted size and one beyond. The root doesn't count as an
    // item, as max_items children are accepted beneath it.
    const std::tuple<const char*, juce::MemoryBlock, bool> cases[] = {
        { "the longest array", tags(TreeReader::max_array_elements), true },
        { "one element more", tags(TreeReader::max_array_elements + 1), false },
        { "the most properties", properties(TreeReader::max_properties), true },
        { "one property more", properties(TreeReader::max_properties + 1), false },
        { "the longest name", named(TreeReader::max_name_bytes), true },
        { "one letter more", named(TreeReader::max_name_bytes + 1), false },
        { "the most items", children(TreeReader::max_items), true },
        { "one item more", children(TreeReader::max_items + 1), false },
    };
    for (const auto& [name, bytes, valid] : cases)
        EXPECT_EQ(TreeReader::read_tree(bytes.getData(), bytes.getSize()).isValid(), valid) << name;

    // The start of a file keeps what came within the bounds.
    const auto many = properties(TreeReader::max_properties + 1);
    EXPECT_EQ(TreeReader::read_root(many.getData(), many.getSize()).getNumProperties(),
              static_cast<int>(TreeReader::max_properties));

    // The fullest stream that it takes, a mebibyte, costs a few of its size.
    const auto fullest = test::fullest_state("R", 1 << 20);
    {
        const test::HeapWatch heap;
        EXPECT_EQ(TreeReader::read_tree(fullest.getData(), fullest.getSize()).getNumChildren(),
                  static_cast<int>(TreeReader::max_items - 1));
        EXPECT_LT(heap.bytes_allocated(), 4u << 20);
    }

    // Each shape at its worst is refused after building a small part of what it claims.
    for (const auto shape : { test::empty_tags_state, test::many_nodes_state, test::many_properties_state })
    {
        const auto bytes = shape("R", 8 << 20);
        const test::HeapWatch heap;
        EXPECT_FALSE(TreeReader::read_tree(bytes.getData(), bytes.getSize()).isValid());
        EXPECT_LT(heap.bytes_allocated(), 2u << 20);
    }
}

TEST(TreeReader, GetsPastOdditiesThatLoseNothing)
{
    // The marker 0x2a is unknown, so its two bytes are skipped and the value is void. The byte f4
    // begins no complete UTF-8 character and becomes a question mark. Of the two children counted,
    // the first has an empty name and is dropped, whereas a nameless property makes a stream
    // invalid.
    const auto tree = read("R\0\x01\x02"
                           "new\0\x01\x03\x2axx"
                           "latin\0\x01\x04\x05x\xf4\0"
                           "\x01\x02\0\0\0R\0\0\0"s);

    EXPECT_TRUE(tree["new"].isVoid());
    EXPECT_EQ(tree["latin"].toString(), "x?");
    EXPECT_EQ(tree.getNumChildren(), 1);
}

TEST(TreeReader, WhatItAcceptsOfDamagedBytesCanBeWrittenAndReadAgain)
{
    // A fixed seed gives the same damage on each run, so the round number in a failure is enough
    // to repeat it.
    juce::Random random { 1 };
    for (int round = 0; round < 20000; ++round)
    {
        auto bytes = every_kind;
        for (int hits = random.nextInt(3); hits >= 0; --hits)
            bytes[static_cast<std::size_t>(random.nextInt(static_cast<int>(bytes.size())))] =
                static_cast<char>(random.nextInt(256));

        if (const auto tree = read(bytes); tree.isValid())
        {
            // The new bytes may differ from the damaged ones, since oddities are dropped or
            // replaced on reading; being readable is what counts.
            const auto again = to_state_bytes(tree);
            ASSERT_TRUE(TreeReader::read_tree(again.getData(), again.getSize()).isValid()) << round;
        }
    }
}

TEST(StateFiles, ReadingSaysWhatIsWrong)
{
    // The last file begins with a complete root, and read_tree accepts bytes after that, so it is
    // the size of over 16 MiB that gets it refused. The names differ because the files are written
    // before the loop reads the first.
    const std::pair<juce::File, const char*> cases[] = {
        { {}, "File does not exist: " },
        { test::scratch_folder(), "File does not exist: " },
        { file_with(every_kind.substr(0, 40), "cut"), "Corrupt file format: " },
        { file_with("OTHER\0\0\0"s, "other"), "Wrong file format: " },
        { file_with(every_kind + std::string(16 << 20, '\0'), "recording"), "Could not read file: " },
    };

    bool ok = true;
    juce::String error;
    for (const auto& [file, reason] : cases)
    {
        EXPECT_FALSE(read_state_file(file, "ROOT", ok, error).isValid());
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, reason + file.getFullPathName());
    }

    // The error still holds the last reason here, so a successful read has to clear it.
    EXPECT_EQ(read_state_file(file_with(every_kind), "ROOT", ok, error).getNumChildren(), 2);
    EXPECT_TRUE(ok);
    EXPECT_EQ(error, "");
}

TEST(StateFiles, RootPropertiesAreReadAllOrNoneFromTheStartOfTheFile)
{
    const auto properties = read_state_file_properties(file_with(every_kind), { "half", "list" });
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(static_cast<double>(properties.at("half")), 0.5);

    EXPECT_TRUE(read_state_file_properties(file_with(every_kind), { "half", "absent" }).empty());
    // Naming a property twice gives nothing either, so callers have to ask for distinct names.
    EXPECT_TRUE(read_state_file_properties(file_with(every_kind), { "half", "half" }).empty());
    EXPECT_TRUE(read_state_file_properties(file_with("R\0\x04\xff\xff\xff\x7f"s), { "half" }).empty());

    const auto file = test::scratch_folder().getChildFile("new/folder/large");
    const auto large = juce::String::repeatedString("x", 30000);

    // Large content below the root does no harm, as the root's properties come first in the
    // stream.
    ASSERT_TRUE(write_state_file({ "R", { { "a", 1 } }, { { "C", { { "large", large } } } } }, file));
    EXPECT_EQ(read_state_file_properties(file, { "a" }).size(), 1u);

    // Here 30000 bytes stand before "a", which puts it past the part of the file that is read.
    ASSERT_TRUE(write_state_file({ "R", { { "large", large }, { "a", 1 } } }, file));
    EXPECT_TRUE(read_state_file_properties(file, { "a" }).empty());

    // What came whole before a property that runs past the start is kept.
    ASSERT_TRUE(write_state_file({ "R", { { "a", 1 }, { "b", 2 }, { "large", large } } }, file));
    const auto before_large = read_state_file_properties(file, { "b", "a" });
    ASSERT_EQ(before_large.size(), 2u);
    EXPECT_EQ(static_cast<int>(before_large.at("b")), 2);
    EXPECT_TRUE(read_state_file_properties(file, { "a", "large" }).empty());
}

TEST(StateFiles, AFailedWriteIsLoggedAndKeepsTheOldFile)
{
    const auto file = file_with("old");
    ASSERT_TRUE(file.setReadOnly(true));

    const test::LogCapture log;
    EXPECT_FALSE(write_state_file(juce::ValueTree { "NEW" }, file));
    EXPECT_TRUE(log.contains("Can't save current state - failed to open " + file.getFullPathName()));
    EXPECT_TRUE(log.contains(std::generic_category().message(EACCES))) << "the file system's own words, " << log.text();
    EXPECT_EQ(file.loadFileAsString(), "old");
    file.setReadOnly(false);

    // Where the folder cannot be made, the file system says why.
    const auto below_a_file = file.getChildFile("folder/state");
    EXPECT_FALSE(write_state_file(juce::ValueTree { "NEW" }, below_a_file));
    // Trying to make the folder again yields the reason to look for; it must not be empty, or the
    // search would have no words to find.
    const auto why = below_a_file.getParentDirectory().createDirectory().getErrorMessage().trim();
    ASSERT_TRUE(why.isNotEmpty());
    EXPECT_TRUE(log.contains(why)) << log.text();
}

TEST(StateTree, MergingCompletesATreeAndNeverSharesObjectIds)
{
    juce::ValueTree defaults { "LFO", { { "shape", "sine" }, { "sync", true } } };
    make_dyn_param_tree(defaults, "rate");
    make_dyn_param_tree(defaults, "phase");
    // The phase node is child 1 here and child 0 in the source, so the merge has to match by type
    // id, not by position.
    defaults.getChild(1).setProperty(StateIds::value, 0.25, nullptr);

    juce::ValueTree source { "LFO", { { "shape", "saw" } } };
    make_dyn_param_tree(source, "phase");
    const auto phase_id = get_object_id(source.getChild(0));

    merge_value_tree(source, defaults);

    EXPECT_EQ(source["shape"].toString(), "saw");
    EXPECT_TRUE(source["sync"]);
    // What the source had comes first, and the missing rate is added after it.
    EXPECT_EQ(collect_type_ids(source), juce::StringArray("phase", "rate"));
    EXPECT_EQ(get_object_id(source.getChild(0)), phase_id);
    EXPECT_EQ(static_cast<double>(source.getChild(0)[StateIds::value]), 0.25);
    EXPECT_EQ(get_object_id(source.getChild(1)).length(), 32);
    // The rate node comes from the defaults but gets an id of its own.
    EXPECT_NE(get_object_id(source.getChild(1)), get_object_id(defaults.getChild(0)));
}
} // namespace zelk
