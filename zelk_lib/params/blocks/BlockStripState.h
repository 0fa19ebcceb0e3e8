#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/params/StripState.h"

#include <memory>

namespace zelk
{
class BlockChain;
class LockWithCounter;
class ModulationRegistry;

/// The part of the state that holds the blocks of a chain in their order, one child each, and keeps that order
/// valid. Message thread only.
class BlockStripState : public StripState, public Receiver
{
public:
    /// Without a modulation registry, removing blocks removes no routings.
    BlockStripState(const juce::Identifier& type, std::shared_ptr<LockWithCounter> lock,
                    juce::UndoManager* undo_manager, std::shared_ptr<ModulationRegistry> modulation_registry);
    ~BlockStripState() override;

    /// The chain whose available blocks the strip's children must name.
    void set_chain(std::shared_ptr<BlockChain> chain) { _chain = std::move(chain); }

    /// Removes every block with the routings to its parameters, as one undoable change.
    void remove_all_blocks();

    /// Drops children that name no available block, and moves those that break the blocks' sort order.
    bool repair_state(juce::ValueTree loaded) override;

    /// Tells the name of a property of the strip's own node that changed.
    void on_property_changed(juce::ValueTree& tree, const juce::Identifier& property) override;

    Signal<juce::String> _on_property_changed;

private:
    [[nodiscard]] int _sort_order_of(const juce::ValueTree& child) const;
    void _remove_unavailable(juce::ValueTree& loaded) const;
    void _restore_sort_order(juce::ValueTree& loaded) const;

    juce::UndoManager* _undo_manager;
    std::shared_ptr<LockWithCounter> _lock;
    std::shared_ptr<ModulationRegistry> _modulation_registry;
    std::shared_ptr<BlockChain> _chain;
};
} // namespace zelk
