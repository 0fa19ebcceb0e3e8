#pragma once

#include "zelk_lib/core/Signal.h"
#include "zelk_lib/state/StateListener.h"

namespace zelk
{
/// A part of the state whose children form an ordered strip, and which tells when one comes, goes or moves.
/// Message thread only.
class StripState : public StatePart
{
public:
    /// The owner's name goes into the debug names of the signals.
    StripState(const juce::Identifier& type, const juce::String& owner_name);

    [[nodiscard]] juce::ValueTree get_state_tree() const final { return _tree; }

    void on_child_added(juce::ValueTree& parent, juce::ValueTree& child) override;
    void on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index) override;
    void on_child_order_changed(juce::ValueTree& parent, int old_index, int new_index) final;

    Signal<juce::ValueTree&, int> _on_fx_inserted; ///< The child and its index.
    Signal<juce::ValueTree&, int> _on_fx_removed;  ///< The child and the index that it had.
    Signal<int, int> _on_order_changed;            ///< The old index and the new one.

private:
    juce::ValueTree _tree;
};
} // namespace zelk
