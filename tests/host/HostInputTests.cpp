// What vusk-host makes of the numbers that a user types and of the presets that a user hands it.

#include "tools/host/Numbers.h"
#include "tools/host/StateTree.h"

#include <gtest/gtest.h>

namespace vusk_host
{
namespace
{
TEST(HostNumbers, TakeOnlyATextThatIsANumberAsAWhole)
{
    // Spaces are accepted around a number but not inside it, and at most one sign may lead.
    // "1e999" has the form of a number but is too large for a double, so it is refused and does
    // not become infinity.
    const std::pair<const char*, std::optional<double>> cases[] = {
        { "0.5", 0.5 },
        { " 9000 ", 9000.0 },
        { "-1", -1.0 },
        { "+2", 2.0 },
        { ".25", 0.25 },
        { "1e3", 1000.0 },
        { "2.5E-1", 0.25 },
        { "--1", std::nullopt },
        { "0.5.5", std::nullopt },
        { "1e", std::nullopt },
        { "1-2", std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "+-1", std::nullopt },
        { "++1", std::nullopt },
        { "1 2", std::nullopt },
        { "inf", std::nullopt },
        { "nan", std::nullopt },
        { "0x10", std::nullopt },
        { "1e999", std::nullopt },
        { "half", std::nullopt },
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parse_number(text), number) << text;
}

juce::MemoryBlock preset_bytes()
{
    juce::MemoryBlock bytes;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_TRUE(juce::File(ZELK_SOURCE_DIR "/resources/presets/AMBER HALL.vusk").loadFileAsData(bytes));
    return bytes;
}

TEST(HostPresets, AWholePresetIsAStateWithItsParameterIdsAndNoCutOneIs)
{
    const auto bytes = preset_bytes();
    // Stops the test here if the file is not a state, before its tree is read.
    ASSERT_TRUE(is_plugin_state(bytes));
    juce::StringArray ids;
    for (const auto& node : read_state_tree(bytes))
        if (node.hasType("PARAM"))
            ids.add(node["id"].toString());
    EXPECT_TRUE(ids.contains("glitt") && ids.contains("size") && ids.contains("wet")) << ids.joinIntoString(",");

    // Tries each proper prefix, from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.getSize(); ++size)
        EXPECT_FALSE(is_plugin_state(juce::MemoryBlock(bytes.getData(), size))) << "cut at " << size;
}

TEST(HostPresets, NoOtherBytesAreAState)
{
    const auto deep = [](int depth)
    {
        // At depth 1000 this is 5000 bytes, and the innermost node still announces a child that
        // never follows.
        juce::MemoryOutputStream out;
        for (int i = 0; i < depth; ++i)
            out.write("N\0\0\1\1", 5); // a node with no properties and one child
        return out.getMemoryBlock();
    };
    // The lengths are given because the texts hold zero bytes, at which a C string would end. In
    // JUCE's packed integers the first byte tells how many bytes follow, and its top bit marks a
    // negative: \1\xff is 255 and \x81\1 is -1.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "text", juce::MemoryBlock("hello\n", 6) },
        { "a tree without parts", juce::MemoryBlock("Vusk_Plugin\0\0\0", 14) },
        { "a count of more than the bytes", juce::MemoryBlock("Vusk_Plugin\0\1\xff", 14) },
        { "a negative count", juce::MemoryBlock("Vusk_Plugin\0\x81\1", 14) },
        { "a property longer than the bytes", juce::MemoryBlock("R\0\1\1p\0\4\5ab", 10) },
        { "nodes nested past any depth", deep(1000) },
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(is_plugin_state(bytes)) << what;
}
} // namespace
} // namespace vusk_host

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit code, which is how a failed test reaches whoever started the
    // program.
    return RUN_ALL_TESTS();
}
