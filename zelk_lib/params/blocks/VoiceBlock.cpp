/*
 * Enters a block in a shared list for its lifetime and, once `set_bc_and_bss` has connected it,
 * narrows the strip's property signal down to this block's own parameters.
 */
#include "zelk_lib/params/blocks/VoiceBlock.h"

#include "zelk_lib/params/blocks/BlockStripState.h"

namespace zelk
{
VoiceBlock::VoiceBlock(BlockDescriptor block_descriptor, std::shared_ptr<List> list)
    : BlockWithParams(std::move(block_descriptor)),
      _list(std::move(list))
{
    if (_list != nullptr)
        _list->add(this);
}

VoiceBlock::~VoiceBlock()
{
    unlink_all();
    if (_list != nullptr)
        _list->removeFirstMatchingValue(this);
}

void VoiceBlock::set_bc_and_bss(BlockStripState& strip)
{
    strip._on_property_changed.connect(this,
                                       [this](const juce::String& name)
                                       {
                                           // With the prefix "osc", the property "osc_gain" is
                                           // told as "gain"; the underscore keeps "oscillator"
                                           // out.
                                           const auto prefix = descriptor.param_prefix + "_";
                                           if (name.startsWith(prefix))
                                               _on_param_changed.emit(name.substring(prefix.length()));
                                       });
}
} // namespace zelk
