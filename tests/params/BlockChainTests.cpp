/*
 * Tests how blocks are put in sequence, in three layers. The free functions with_block_inserted,
 * with_block_moved and with_block_removed are run on hand-made sequences. The chain is then tested
 * through TinyProduct, where edits to the strip's state tree show up in the chain's sequence and
 * change counter. Last come the repair of a loaded tree and the lifetime of a voice block. Refused
 * edits are recognised by their log lines, so a LogCapture has to exist before the edit it is to
 * witness.
 */
#include "tests/params/TinyProduct.h"
#include "tests/support/LogCapture.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/blocks/FxSequence.h"
#include "zelk_lib/params/blocks/VoiceBlock.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
/// Three blocks sorted "A", "B", "C", and a fourth, "b", with the sort order of "B".
struct Blocks
{
    Blocks()
    {
        for (int i = 0; i < 4; ++i)
        {
            BlockDescriptor descriptor;
            descriptor.instance_id = juce::String::charToString(static_cast<juce::juce_wchar>("ABCb"[i]));
            // Gives A, B, C the orders 0, 1, 2 and "b" the order 1, so one pair of blocks ties.
            descriptor.sort_order = i < 3 ? i : 1;
            blocks.push_back(std::make_unique<TinyProduct::Block>(descriptor));
        }
    }

    // Builds a sequence in the order of the letters, not of the sort orders, so "BCA" would come
    // out as written. The comparison is case-sensitive, which keeps "b" apart from "B". The
    // sequence holds plain pointers into `blocks` and must not outlive this object.
    [[nodiscard]] FxSequence of(const juce::String& ids) const
    {
        FxSequence sequence;
        for (const auto id : ids)
            for (const auto& block : blocks)
                if (block->descriptor.instance_id == juce::String::charToString(id))
                    sequence.blocks.add(block.get());
        return sequence;
    }

    [[nodiscard]] BlockBase& block(int index) const { return *blocks[static_cast<std::size_t>(index)]; }

    std::vector<std::unique_ptr<BlockBase>> blocks;
};

juce::String ids_of(const FxSequence& sequence)
{
    juce::String ids;
    for (const auto* block : sequence.blocks)
        ids << block->descriptor.instance_id;
    return ids;
}

TEST(FxSequences, EditsMakeANewVersionAndKeepTheSortOrder)
{
    const Blocks blocks;
    const LogCapture log;

    // Each row is the sequence before, the edit, and the sequence after. Equal sort orders may
    // stand side by side: "b" (1) fits between A (0) and B (1). A (0) after C (2) is refused, and
    // so is position 3 in a sequence of two. A move is held only to the bounds, so "BCA" is
    // accepted although its orders run 1, 2, 0.
    const std::tuple<const char*, std::function<FxSequence(const FxSequence&)>, const char*> cases[] = {
        { "AC", [&](const FxSequence& s) { return with_block_inserted(s, 1, blocks.block(1)); }, "ABC" },
        { "AB", [&](const FxSequence& s) { return with_block_inserted(s, 1, blocks.block(3)); }, "AbB" },
        { "BC", [&](const FxSequence& s) { return with_block_inserted(s, 2, blocks.block(0)); }, "BC" },
        { "AB", [&](const FxSequence& s) { return with_block_inserted(s, 3, blocks.block(2)); }, "AB" },
        { "ABC", [](const FxSequence& s) { return with_block_moved(s, 0, 2); }, "BCA" },
        { "ABC", [](const FxSequence& s) { return with_block_moved(s, 2, 0); }, "CAB" },
        { "ABC", [](const FxSequence& s) { return with_block_moved(s, 1, 1); }, "ABC" },
        { "ABC", [](const FxSequence& s) { return with_block_moved(s, 0, 3); }, "ABC" },
        { "ABC", [](const FxSequence& s) { return with_block_removed(s, 1); }, "AC" },
        { "ABC", [](const FxSequence& s) { return with_block_removed(s, -1); }, "ABC" },
    };
    for (const auto& [before, edit, after] : cases)
    {
        auto sequence = blocks.of(before);
        sequence.version = 7;
        const auto edited = edit(sequence);
        EXPECT_EQ(ids_of(edited), after) << before;
        // The version rises from 7 to 8 for refused edits too, so a new version does not prove
        // that the blocks differ.
        EXPECT_EQ(edited.version, 8) << before;
    }

    // The id follows the message without a space: this is the row that puts A behind B and C.
    EXPECT_EQ(log.count("block_chain: invalid insert ignored - lead to invalid sort orderA"), 1);
    EXPECT_EQ(log.count("block_chain: invalid insert ignored with chain_pos=3"), 1);
    EXPECT_EQ(log.count("block_chain: invalid swap ignored with chain_pos 0 <-> 3"), 1);
    EXPECT_EQ(log.count("block_chain: invalid remove ignored with chain_pos=-1"), 1);
}

TEST(BlockChains, FollowTheirStripAndTellWhatIsHeard)
{
    TinyProduct product;
    const LogCapture log;

    product.add_block("hall");
    // The positions matter: "hall" is there first, "drive" goes before it and "echo" between the
    // two, which gives the sorted order.
    product.add_block("drive", 0);
    product.add_block("echo", 1);
    EXPECT_EQ(product.sequence(), juce::StringArray({ "drive", "echo", "hall" }));
    EXPECT_EQ(product.chain->get_change_counter(), BlockChain::change_blocks);

    product.strip.get_state_tree().moveChild(0, 2, &product.undo_manager);
    EXPECT_EQ(product.sequence(), juce::StringArray({ "echo", "hall", "drive" })) << "a move may break the order";

    // Changes to blocks that are switched off are not heard.
    product.param("echo_on")->set_value01_with_gesture(0.0f);
    // Runs the counter down to zero, so that any later edit that counts as heard would show as a
    // restart.
    for (int i = 0; i < BlockChain::change_blocks; ++i)
        product.chain->count_down_change();
    product.strip.get_state_tree().moveChild(0, 1, &product.undo_manager);
    EXPECT_EQ(product.sequence(), juce::StringArray({ "hall", "echo", "drive" }));
    product.strip.get_state_tree().removeChild(1, &product.undo_manager);
    EXPECT_EQ(product.sequence(), juce::StringArray({ "hall", "drive" }));
    EXPECT_EQ(product.chain->get_change_counter(), 0);
    // A block taken off the strip can still be found in the chain; it is just marked as not in
    // use.
    EXPECT_FALSE(product.chain->find_block("echo")->in_use);

    // "hall" was never switched off, so its removal sets the counter back to its full value.
    product.strip.get_state_tree().removeChild(0, &product.undo_manager);
    EXPECT_EQ(product.chain->get_change_counter(), BlockChain::change_blocks);
    EXPECT_FALSE(log.contains("block_chain") || log.contains("ERROR")) << log.lines().joinIntoString("\n");
}

TEST(BlockChains, RefuseUnknownBlocksBlocksInUseAndPlacesBeyondTheEnd)
{
    TinyProduct product;
    product.add_block("drive");
    const auto first = product.chain->get_sequence();

    const LogCapture log;
    product.chain->insert_block("fuzz", 0);
    // Position 1 is a valid end position after "drive", so this is refused for the block being in
    // use and not for its place.
    product.chain->insert_block("drive", 1);
    product.chain->insert_block("echo", 5);
    product.chain->remove_block(3);
    EXPECT_EQ(product.chain->get_sequence(), first);

    EXPECT_EQ(log.count("Can't add block fuzz as it is unknown."), 1);
    EXPECT_EQ(log.count("block_chain: insert block drive is already set to be used!"), 1);
    EXPECT_EQ(log.count("Can't insert block echo at invalid pos 5"), 1);
    EXPECT_EQ(log.count("block_chain: invalid remove ignored with chain_pos=3"), 1);
}

TEST(BlockStrips, RepairALoadedStripAndRemoveAllBlocksInOneUndoStep)
{
    TinyProduct product;
    juce::ValueTree loaded("fx");
    // Sorted, the known ids are drive, echo, hall. "fuzz" is dropped as unknown, while echo and
    // hall already stand in order, so "drive" alone is taken out and inserted again at the front.
    for (const auto* id : { "echo", "fuzz", "hall", "drive" })
        loaded.appendChild(TinyProduct::block_node(id), nullptr);

    const LogCapture log;
    EXPECT_TRUE(product.strip.repair_state(loaded));
    EXPECT_FALSE(product.strip.repair_state(juce::ValueTree("other")));

    juce::StringArray order;
    for (const auto& child : loaded)
        order.add(child["BLOCK_IID"]);
    EXPECT_EQ(order, juce::StringArray({ "drive", "echo", "hall" }));
    EXPECT_EQ(log.count("Removed unavailable pedal: fuzz"), 1);
    EXPECT_EQ(log.count("Removed pedal with wrong sorting order: drive"), 1);
    EXPECT_EQ(log.count("Inserted pedal with wrong sorting order: drive"), 1);

    for (const auto* id : { "drive", "echo", "hall" })
        product.add_block(id);
    // Separates the removal from the additions above; otherwise the undo below could take those
    // back as well and leave the strip empty.
    product.undo_manager.beginNewTransaction();
    product.strip.remove_all_blocks();
    EXPECT_EQ(product.strip.get_state_tree().getNumChildren(), 0);
    EXPECT_TRUE(product.sequence().isEmpty());

    product.undo_manager.undo();
    EXPECT_EQ(product.sequence(), juce::StringArray({ "drive", "echo", "hall" }));
}

TEST(VoiceBlocks, HearChangesOfTheirOwnParametersAndLeaveTheirListWhenGone)
{
    TinyProduct product;
    const auto voices = std::make_shared<VoiceBlock::List>();
    juce::StringArray heard;
    // Declared outside the block, like `heard`, so that both outlive the voice whose signal uses
    // them.
    Receiver listener;
    {
        // The inner scope ends the voice's life before the checks, which lets the last one see
        // that its destructor took it off the shared list.
        BlockDescriptor descriptor;
        descriptor.param_prefix = "vb1";
        VoiceBlock voice(descriptor, voices);
        EXPECT_EQ(voices->size(), 1);
        EXPECT_EQ(voice.map_value(0.3f), 0.3f);

        voice.set_bc_and_bss(product.strip);
        voice._on_param_changed.connect(&listener, [&](const juce::String& name) { heard.add(name); });
        // Only the first name is the prefix "vb1", an underscore and a parameter name. The others
        // have a longer prefix, no parameter name, or the prefix in the middle. The listener gets
        // the name with the prefix cut off: "gain".
        for (const auto* property : { "vb1_gain", "vb12_gain", "vb1", "drive_vb1_gain" })
            product.strip.get_state_tree().setProperty(property, 1, nullptr);
    }
    EXPECT_EQ(heard, juce::StringArray({ "gain" }));
    EXPECT_TRUE(voices->isEmpty());
}
} // namespace
} // namespace zelk::test
