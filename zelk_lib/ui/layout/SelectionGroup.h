#pragma once

#include "zelk_lib/ui/layout/Selectable.h"

#include <vector>

namespace zelk
{
/// Components of which the one clicked last is the selected one. Group and members may die in any order.
/// Message thread only.
class SelectionGroup : public juce::MouseListener
{
public:
    SelectionGroup() = default;
    ~SelectionGroup() override;

    SelectionGroup(const SelectionGroup&) = delete;
    SelectionGroup& operator=(const SelectionGroup&) = delete;

    /// From now on a press on `member`, or on anything inside it, selects it. It leaves the group it was in.
    void attach(Selectable& member);
    void detach(Selectable& member);

    /// Null while nothing is selected.
    [[nodiscard]] Selectable* get_selected() const noexcept { return _the_selected; }

    void mouseDown(const juce::MouseEvent& event) override;

private:
    void _select(Selectable* member);

    std::vector<Selectable*> _members;
    Selectable* _the_selected = nullptr;
};
} // namespace zelk
