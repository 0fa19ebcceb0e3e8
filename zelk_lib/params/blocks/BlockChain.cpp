/*
 * Follows the signals of a strip and keeps a sequence of the available blocks in step with them.
 * Each change derives a new sequence from the current one and publishes it whole. A block is
 * looked up by its instance id when inserted, while removing and moving go by position alone.
 */
#include "zelk_lib/params/blocks/BlockChain.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/blocks/BlockBase.h"
#include "zelk_lib/params/blocks/BlockStripState.h"

namespace zelk
{
BlockChain::BlockChain(BlockStripState& strip, std::shared_ptr<PluginParam> on_param) : _on_param(std::move(on_param))
{
    strip._on_fx_inserted.connect(this, [this](juce::ValueTree& child, int index)
                                  { insert_block(read_block_descriptor(child).instance_id, index); });
    strip._on_fx_removed.connect(this, [this](juce::ValueTree&, int index) { remove_block(index); });
    strip._on_order_changed.connect(this, &BlockChain::move_block);
}

BlockChain::~BlockChain()
{
    unlink_all();
}

void BlockChain::add_available_block(std::shared_ptr<BlockBase> block)
{
    if (block != nullptr)
        _available.add(std::move(block));
}

BlockBase* BlockChain::find_block(const juce::String& instance_id) const
{
    for (const auto& block : _available)
        if (block->descriptor.instance_id == instance_id)
            return block.get();
    return nullptr;
}

void BlockChain::insert_block(const juce::String& instance_id, int position)
{
    auto* const block = find_block(instance_id);
    if (block == nullptr)
        return log_static_error("Can't add block " + instance_id + " as it is unknown.");

    // There is one object per available block, so it can't stand in the sequence twice.
    if (block->in_use)
        return log_static("block_chain: insert block " + instance_id + " is already set to be used!");

    const auto current = get_sequence();
    // A position equal to the size passes, so a block can be added at the end.
    if (position < 0 || position > current->blocks.size())
        return log_static_error("Can't insert block " + instance_id + " at invalid pos " + juce::String(position));

    block->on_insert();
    auto next = with_block_inserted(*current, position, *block);
    // Taken from the sequence that came out, not assumed, so the flag stays false if the block did
    // not get in.
    block->in_use = next.blocks.contains(block);
    _change_counter = change_blocks;
    _publish(std::move(next));
}

void BlockChain::remove_block(int position)
{
    const auto current = get_sequence();
    if (!juce::isPositiveAndBelow(position, current->blocks.size()))
        return log_static("block_chain: invalid remove ignored with chain_pos=" + juce::String(position));

    auto* const block = current->blocks[position];
    // Asked before on_remove(), since an override may change the answer.
    const bool was_heard = block->is_enabled();
    block->on_remove();
    _publish(with_block_removed(*current, position));
    // The two hooks enclose the publishing: on_remove() runs while the old sequence is still
    // current, after_remove() once the new one is out.
    block->after_remove();

    if (was_heard)
        _change_counter = change_blocks;
}

void BlockChain::move_block(int from, int to)
{
    if (from == to)
        return;

    const auto current = get_sequence();
    // juce::Array gives null for an index out of range, hence the null check below.
    const auto* const block = current->blocks[from];
    const bool was_heard = block != nullptr && block->is_enabled();
    _publish(with_block_moved(*current, from, to));

    // Moving a block that is off leaves the counter alone.
    if (was_heard)
        _change_counter = change_blocks;
}
} // namespace zelk
