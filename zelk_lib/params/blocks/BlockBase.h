#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace zelk
{
class PluginParam;

/// What the strip's child tree says about a block, and what the block says about itself.
struct BlockDescriptor
{
    juce::String param_prefix; ///< the start of the ids of the block's parameters; empty when read from a tree
    juce::String instance_id;  ///< the key by which a chain finds the block
    juce::String type_id;
    juce::String name;
    juce::String short_name;
    int instance = 0;
    int sort_order = 0; ///< a chain keeps its blocks in this order; 0 when read from a tree
};

/// The descriptor of a child of a block strip. Texts that are missing read "INVALID".
[[nodiscard]] BlockDescriptor read_block_descriptor(const juce::ValueTree& block);

/// One processing block (pedal) that a BlockChain can hold. Message thread, but for the processing of a product.
class BlockBase
{
public:
    explicit BlockBase(BlockDescriptor block_descriptor) : descriptor(std::move(block_descriptor)) {}
    virtual ~BlockBase() = default;

    /// Without an on-parameter a block is always on.
    [[nodiscard]] bool is_enabled() const;

    /// Readies the block for a sequence; a block that processes clears its state here too.
    virtual void reset() { in_use = true; }

    // Called by the chain around the block's place in the published sequence.
    virtual void on_insert() {}
    virtual void on_remove() {}
    virtual void after_remove() {}

    BlockDescriptor descriptor;
    bool in_use = false; ///< set while the block belongs to the published sequence
    juce::Array<std::shared_ptr<PluginParam>> params;
    std::shared_ptr<PluginParam> on_param;

    JUCE_DECLARE_NON_COPYABLE(BlockBase)
};

/// A block whose parameters it maps for its processing.
class BlockWithParams : public BlockBase
{
public:
    using BlockBase::BlockBase;

    [[nodiscard]] virtual float map_value(float value) const = 0;
};
} // namespace zelk
