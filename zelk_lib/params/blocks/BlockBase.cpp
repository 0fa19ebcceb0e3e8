#include "zelk_lib/params/blocks/BlockBase.h"

#include "zelk_lib/params/PluginParam.h"

namespace zelk
{
namespace
{
const juce::String invalid_text = "INVALID";
const juce::Identifier instance_id_key = "BLOCK_IID", type_id_key = "BLOCK_TID", name_key = "BLOCK_NAME",
                       short_name_key = "SHORT_NAME", instance_key = "INSTANCE";
} // namespace

BlockDescriptor read_block_descriptor(const juce::ValueTree& block)
{
    BlockDescriptor descriptor;
    descriptor.instance_id = block.getProperty(instance_id_key, invalid_text);
    descriptor.type_id = block.getProperty(type_id_key, invalid_text);
    descriptor.name = block.getProperty(name_key, invalid_text);
    descriptor.short_name = block.getProperty(short_name_key, invalid_text);
    descriptor.instance = block.getProperty(instance_key, 0);
    return descriptor;
}

bool BlockBase::is_enabled() const
{
    return on_param == nullptr || on_param->float_value->get_value01() > 0.5f;
}
} // namespace zelk
