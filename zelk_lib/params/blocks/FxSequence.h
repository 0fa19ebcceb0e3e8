#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
class BlockBase;

/// The blocks of a chain in processing order. Never changed once published: every edit makes a new version.
struct FxSequence
{
    juce::Array<BlockBase*> blocks;
    int version = 0;
};

// Each edit returns a copy of `sequence` with the next version number. An edit that cannot be made is logged, and
// the copy holds the same blocks.

/// Inserts at `position`, from 0 to the length, where it keeps the sort orders rising.
[[nodiscard]] FxSequence with_block_inserted(const FxSequence& sequence, int position, BlockBase& block);

/// The block that leaves is no longer in use.
[[nodiscard]] FxSequence with_block_removed(const FxSequence& sequence, int position);

/// The blocks between the two positions shift by one.
[[nodiscard]] FxSequence with_block_moved(const FxSequence& sequence, int from, int to);
} // namespace zelk
