/*
 * Turns each listener callback of one observed tree into a signal with the same arguments.
 */
#include "zelk_lib/core/ValueTreeSignals.h"

namespace zelk
{
// JUCE ties a listener to the ValueTree object it was added to, not to the shared node, so the
// tree stays a member as long as the signals are wanted.
ValueTreeSignals::ValueTreeSignals(juce::ValueTree tree) : _tree(std::move(tree))
{
    if (_tree.isValid())
        _tree.addListener(this);
}

ValueTreeSignals::~ValueTreeSignals()
{
    _tree.removeListener(this);
}

void ValueTreeSignals::valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property)
{
    // After a bailout the short-circuit leaves `_tree` and the second signal untouched. A
    // descendant of the observed type passes the test too.
    if (_on_property_changed.emit(tree, property) == BailoutState::no_bailout && tree.hasType(_tree.getType()))
        _on_type_property_changed.emit(tree, property);
}

void ValueTreeSignals::valueTreeChildAdded(juce::ValueTree& parent, juce::ValueTree& child)
{
    _on_child_added.emit(parent, child);
}

void ValueTreeSignals::valueTreeChildRemoved(juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    _on_child_removed.emit(parent, child, index);
}

void ValueTreeSignals::valueTreeChildOrderChanged(juce::ValueTree& parent, int old_index, int new_index)
{
    _on_child_order_changed.emit(parent, old_index, new_index);
}

void ValueTreeSignals::valueTreeParentChanged(juce::ValueTree& tree)
{
    _on_parent_changed.emit(tree);
}

void ValueTreeSignals::valueTreeRedirected(juce::ValueTree& tree)
{
    _on_redirected.emit(tree);
}
} // namespace zelk
