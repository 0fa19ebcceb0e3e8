/*
 * Reads a block's descriptor from the properties of a tree and tells whether a block is on.
 */
#include "zelk_lib/params/blocks/BlockBase.h"

#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/state/StateIds.h"

namespace zelk
{
namespace
{
const juce::String invalid_text = "INVALID";
} // namespace

BlockDescriptor read_block_descriptor(const juce::ValueTree& block)
{
    BlockDescriptor descriptor;
    // A tree without this property reads as "INVALID", so BlockChain::insert_block() logs an error
    // unless a block is registered under that very text.
    descriptor.instance_id = block.getProperty(StateIds::BLOCK_IID, invalid_text);
    descriptor.type_id = block.getProperty(StateIds::BLOCK_TID, invalid_text);
    descriptor.name = block.getProperty(StateIds::BLOCK_NAME, invalid_text);
    descriptor.short_name = block.getProperty(StateIds::SHORT_NAME, invalid_text);
    descriptor.instance = block.getProperty(StateIds::INSTANCE, 0);
    return descriptor;
}

bool BlockBase::is_enabled() const
{
    return on_param == nullptr || on_param->is_on();
}
} // namespace zelk
