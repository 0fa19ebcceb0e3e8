#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zelk
{
/// The callbacks of a value tree and of everything below it, as signals. They run on the thread that changes the tree.
class ValueTreeSignals : private juce::ValueTree::Listener
{
public:
    /// An invalid tree never emits.
    explicit ValueTreeSignals(juce::ValueTree tree);
    ~ValueTreeSignals() override;

    Signal<juce::ValueTree&, const juce::Identifier&> _on_property_changed;
    /// Follows `_on_property_changed` when the changed node has the type of the observed one.
    Signal<juce::ValueTree&, const juce::Identifier&> _on_type_property_changed;
    /// Parent, child.
    Signal<juce::ValueTree&, juce::ValueTree&> _on_child_added;
    /// Parent, child, the index that it had.
    Signal<juce::ValueTree&, juce::ValueTree&, int> _on_child_removed;
    /// Parent, old index, new index.
    Signal<juce::ValueTree&, int, int> _on_child_order_changed;
    Signal<juce::ValueTree&> _on_parent_changed;
    Signal<juce::ValueTree&> _on_redirected;

private:
    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded(juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved(juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged(juce::ValueTree& parent, int old_index, int new_index) override;
    void valueTreeParentChanged(juce::ValueTree& tree) override;
    void valueTreeRedirected(juce::ValueTree& tree) override;

    juce::ValueTree _tree;
};
} // namespace zelk
