/*
 * Narrows the tree callbacks, which can also concern other nodes, to the direct children of its
 * own node and sends them on as signals.
 */
#include "zelk_lib/params/StripState.h"

#include "zelk_lib/state/StateTree.h"

namespace zelk
{
StripState::StripState(const juce::Identifier& type, const juce::String& owner_name)
    : StatePart { type },
      _on_fx_inserted { owner_name + "::_on_fx_inserted" },
      _on_fx_removed { owner_name + "::_on_fx_removed" },
      _on_order_changed { owner_name + "::_on_order_changed" },
      _tree { create_tree_with_object_id(type) }
{
}

void StripState::on_child_added(juce::ValueTree& parent, juce::ValueTree& child)
{
    // A child that has been moved elsewhere by now is skipped; indexOf() would give -1 for it.
    if (parent == _tree && child.getParent() == _tree)
        _on_fx_inserted.emit(child, _tree.indexOf(child));
}

void StripState::on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index)
{
    // The child has left the tree, so its place is known only from former_index.
    if (parent == _tree)
        _on_fx_removed.emit(child, former_index);
}

void StripState::on_child_order_changed(juce::ValueTree& parent, int old_index, int new_index)
{
    if (parent == _tree)
        _on_order_changed.emit(old_index, new_index);
}
} // namespace zelk
