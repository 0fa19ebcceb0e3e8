#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/params/blocks/BlockBase.h"

#include <memory>

namespace zelk
{
class BlockStripState;

/// A block that a product's voices run. It stays listed among them while it lives.
class VoiceBlock : public BlockWithParams, public Receiver
{
public:
    using List = juce::Array<VoiceBlock*>;

    VoiceBlock(BlockDescriptor block_descriptor, std::shared_ptr<List> list);
    ~VoiceBlock() override;

    /// Hears the strip's property changes, and tells those that name one of its parameters, without the prefix.
    void set_bc_and_bss(BlockStripState& strip);

    [[nodiscard]] float map_value(float value) const override { return value; }

    Signal<juce::String> _on_param_changed { "VoiceBlock::_on_param_changed" };

private:
    std::shared_ptr<List> _list;
};
} // namespace zelk
