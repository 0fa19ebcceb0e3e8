#pragma once

#include "tests/support/StateRig.h"
#include "zelk_lib/params/blocks/BlockBase.h"
#include "zelk_lib/params/blocks/BlockChain.h"
#include "zelk_lib/params/blocks/BlockStripState.h"
#include "zelk_lib/state/StateTree.h"

namespace zelk::test
{
/// A part of the state that only holds a node.
struct PlainPart : StatePart
{
    explicit PlainPart(const juce::Identifier& type) : StatePart(type), tree(create_tree_with_object_id(type)) {}

    [[nodiscard]] juce::ValueTree get_state_tree() const override { return tree; }
    bool repair_state(juce::ValueTree) override { return true; }

    juce::ValueTree tree;
};

/// The least product that has what section presets and a block chain work on: two numbered sections "OSC1" and
/// "OSC2", each with its parameters and a part of the state ("osc1_level" and a "WAVE" child), and a chain "fx" of
/// three blocks that each have a parameter and a switch. The blocks are sorted "drive", "echo", "hall".
struct TinyProduct : StateRig
{
    static constexpr const char* block_ids[] = { "drive", "echo", "hall" };

    TinyProduct()
        : StateRig { ParamBuilder("osc1_pitch", "PITCH", "Pitch 1").range(-24.0f, 24.0f, 1.0f).section("OSC1"),
                     ParamBuilder("osc1_shape", "SHAPE", "Shape 1").default01(0.25f).section("OSC1"),
                     ParamBuilder("osc2_pitch", "PITCH", "Pitch 2").range(-24.0f, 24.0f, 1.0f).section("OSC2"),
                     ParamBuilder("osc2_shape", "SHAPE", "Shape 2").default01(0.25f).section("OSC2"),
                     ParamBuilder("osc2_on", "ON", "Osc 2 on").range(0.0f, 1.0f, 1.0f).section("OSC2"),
                     ParamBuilder("drive_amount", "DRIVE", "Drive"),
                     ParamBuilder("drive_on", "ON", "Drive on").range(0.0f, 1.0f, 1.0f).default01(1.0f),
                     ParamBuilder("echo_amount", "ECHO", "Echo"),
                     ParamBuilder("echo_on", "ON", "Echo on").range(0.0f, 1.0f, 1.0f).default01(1.0f),
                     ParamBuilder("hall_amount", "HALL", "Hall"),
                     ParamBuilder("hall_on", "ON", "Hall on").range(0.0f, 1.0f, 1.0f).default01(1.0f) }
    {
        // What a part holds when it is added is what a loaded state may set.
        for (auto* part : { &osc1, &osc2 })
        {
            part->tree.setProperty(part->tree.getType().toString() + "_level", 0.5, nullptr);
            part->tree.appendChild(create_tree_with_object_id("WAVE").setProperty("shape", "saw", nullptr), nullptr);
            state.add_part(part);
        }
        state.add_part(&strip);

        int sort_order = 0;
        for (const juce::String id : block_ids)
        {
            BlockDescriptor descriptor;
            descriptor.instance_id = id;
            descriptor.param_prefix = id;
            descriptor.sort_order = ++sort_order;
            auto block = std::make_shared<Block>(descriptor);
            block->params.add(param(id + "_amount"));
            block->on_param = param(id + "_on");
            chain->add_available_block(block);
        }
        strip.set_chain(chain);
    }

    ~TinyProduct() override { unlink_all(); }

    /// A child of the strip that names a block.
    static juce::ValueTree block_node(const juce::String& id)
    {
        return juce::ValueTree("BLOCK",
                               { { "BLOCK_IID", id }, { "BLOCK_TID", id }, { "BLOCK_NAME", id.toUpperCase() } });
    }

    void add_block(const juce::String& id, int index = -1)
    {
        strip.get_state_tree().addChild(block_node(id), index, &undo_manager);
    }

    /// The instance ids of the published sequence, in order.
    [[nodiscard]] juce::StringArray sequence() const
    {
        juce::StringArray ids;
        for (const auto* block : chain->get_sequence()->blocks)
            ids.add(block->descriptor.instance_id);
        return ids;
    }

    struct Block : BlockBase
    {
        using BlockBase::BlockBase;
    };

    PlainPart osc1 { "osc1" }, osc2 { "osc2" };
    BlockStripState strip { "fx", lock, &undo_manager, nullptr };
    std::shared_ptr<BlockChain> chain = std::make_shared<BlockChain>(strip, nullptr);
};
} // namespace zelk::test
