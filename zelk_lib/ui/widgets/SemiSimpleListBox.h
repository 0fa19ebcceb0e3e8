#pragma once

#include "zelk_lib/ui/widgets/SimpleListBox.h"

namespace zelk
{
/// A list whose rows are components. `Item` is a component with a public `int row`, constructed from the editor, its
/// row and a reference to its list; `Item::Owner` names that list's class, which derives from this one.
template <typename Item>
class SemiSimpleListBox : public SimpleListBox
{
public:
    using SimpleListBox::SimpleListBox;

    /// The list box hands over the row's component and owns the one returned. It reuses them while scrolling.
    juce::Component* refreshComponentForRow(int row, bool, juce::Component* existing) override
    {
        std::unique_ptr<Item> item(static_cast<Item*>(existing));

        if (!juce::isPositiveAndBelow(row, getNumRows()))
            return nullptr;

        if (item == nullptr)
            item = std::make_unique<Item>(ui, row, static_cast<typename Item::Owner&>(*this));

        item->row = row;
        return item.release();
    }
};
} // namespace zelk
