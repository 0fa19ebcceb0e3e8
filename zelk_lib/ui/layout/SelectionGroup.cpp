/*
 * Listens for presses on its members and keeps at most one selected. Group and member point at
 * each other, and `attach` and `detach` change both sides together.
 */
#include "zelk_lib/ui/layout/SelectionGroup.h"

#include <utility>

namespace zelk
{
SelectionGroup::~SelectionGroup()
{
    while (!_members.empty())
        detach(*_members.back());
}

void SelectionGroup::attach(Selectable& member)
{
    // Leaving first also prevents a double entry when the member is already in this group, though
    // it loses its selection.
    if (member._group != nullptr)
        member._group->detach(member);

    _members.push_back(&member);
    member._group = this;
    // True includes presses on nested children.
    member._self.addMouseListener(this, true);
}

void SelectionGroup::detach(Selectable& member)
{
    if (std::erase(_members, &member) == 0)
        return;

    member._self.removeMouseListener(this);
    member._group = nullptr;

    if (_the_selected == &member)
        _select(nullptr);
}

void SelectionGroup::mouseDown(const juce::MouseEvent& event)
{
    // The press may have hit a child, so the search climbs to the nearest member of this group.
    for (auto* component = event.eventComponent; component != nullptr; component = component->getParentComponent())
    {
        auto* selectable = dynamic_cast<Selectable*>(component);
        if (selectable != nullptr && selectable->_group == this)
            return _select(selectable);
    }

    _select(nullptr);
}

void SelectionGroup::_select(Selectable* member)
{
    // The new selection is stored before the callbacks run, so `is_selected` already answers
    // correctly inside them.
    auto* previous = std::exchange(_the_selected, member);
    if (previous == member)
        return;

    if (previous != nullptr)
        previous->on_selection_changed(false);
    if (member != nullptr)
        member->on_selection_changed(true);
}
} // namespace zelk
