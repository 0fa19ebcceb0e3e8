#pragma once

#include "zelk_lib/ui/widgets/SemiSimpleListBox.h"
#include "zelk_lib/ui/widgets/TagListItem.h"

#include <vector>

namespace zelk
{
/// The values of one preset filter, each with a selected flag. Any click on a row, left or right, flips its flag and
/// says so; the owner reads the buttons and keys held, decides, and usually fills the list anew. The flags are only a
/// copy of the owner's selection. Message thread only.
class TagListWidget : public SemiSimpleListBox<TagListItem>
{
public:
    explicit TagListWidget(EditorContext& editor);

    /// Returns the new row's index.
    int add_item(const juce::String& name, bool selected);
    void clear_items() override;

    /// False for a row outside the list.
    [[nodiscard]] bool is_selected(int row) const;

    /// The row that was clicked, and its new flag.
    Signal<int, bool> _on_tag_toggle { "TagListWidget::_on_tag_toggle" };

    NamedColour normal_clr { "text_off" };
    NamedColour sel_clr { "text_on" };
    float text_h = 0.7f;

private:
    struct Item
    {
        juce::String name;
        bool selected = false;
    };

    void _on_item_clicked_at(int row);

    std::vector<Item> _items;
};
} // namespace zelk
