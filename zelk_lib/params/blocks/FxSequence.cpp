/*
 * Edits a chain's block list by copying: each edit starts from `next_version`, checks its
 * arguments, and changes only the copy. The version rises even when an edit is refused, so a new
 * number does not prove a new order. The array holds pointers, so all versions share the blocks
 * themselves.
 */
#include "zelk_lib/params/blocks/FxSequence.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/blocks/BlockBase.h"

namespace zelk
{
namespace
{
FxSequence next_version(const FxSequence& sequence)
{
    return { sequence.blocks, sequence.version + 1 };
}

bool is_sorted(const juce::Array<BlockBase*>& blocks)
{
    constexpr int lowest_order = -10000000;
    int previous = lowest_order;
    // `std::exchange` yields the preceding order while storing this one: 1, 3, 2 fails at 3 > 2,
    // whereas equal neighbours pass.
    for (const auto* block : blocks)
        if (std::exchange(previous, block->descriptor.sort_order) > block->descriptor.sort_order)
            return false;
    return true;
}
} // namespace

FxSequence with_block_inserted(const FxSequence& sequence, int position, BlockBase& block)
{
    auto result = next_version(sequence);
    // A position equal to the length appends.
    if (position < 0 || position > result.blocks.size())
    {
        log_static("block_chain: invalid insert ignored with chain_pos=" + juce::String(position));
        return result;
    }

    result.blocks.insert(position, &block);
    if (!is_sorted(result.blocks))
    {
        log_static("block_chain: invalid insert ignored - lead to invalid sort order" + block.descriptor.instance_id);
        // `result` already holds the block, so a fresh copy goes back instead.
        return next_version(sequence);
    }
    return result;
}

FxSequence with_block_removed(const FxSequence& sequence, int position)
{
    auto result = next_version(sequence);
    // On an empty chain this refuses every position, so the removal below yields a real element.
    if (!juce::isPositiveAndBelow(position, result.blocks.size()))
    {
        log_static("block_chain: invalid remove ignored with chain_pos=" + juce::String(position));
        return result;
    }

    // The flag sits on the shared block, so holders of older versions see it too.
    result.blocks.removeAndReturn(position)->in_use = false;
    return result;
}

FxSequence with_block_moved(const FxSequence& sequence, int from, int to)
{
    auto result = next_version(sequence);
    const int length = result.blocks.size();
    if (!juce::isPositiveAndBelow(from, length) || !juce::isPositiveAndBelow(to, length))
    {
        log_static("block_chain: invalid swap ignored with chain_pos " + juce::String(from) + " <-> "
                   + juce::String(to));
        return result;
    }

    // Moving 0 to 2 turns A, B, C, D into B, C, A, D.
    result.blocks.move(from, to);
    return result;
}
} // namespace zelk
