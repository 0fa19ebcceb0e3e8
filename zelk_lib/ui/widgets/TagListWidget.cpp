/*
 * Keeps a flag beside each row of the base list, flips it on a click and then tells the owner. The
 * items and the base's rows are added and cleared together, so one index serves both.
 */
#include "zelk_lib/ui/widgets/TagListWidget.h"

namespace zelk
{
TagListWidget::TagListWidget(EditorContext& editor) : SemiSimpleListBox(editor)
{
    add_colour_param("normal_clr", normal_clr);
    add_colour_param("sel_clr", sel_clr);
    add_float_param("text_h", text_h);
    // The framework's own colour would be the one bright spot of the preset dialog.
    _list.getVerticalScrollBar().setColour(juce::ScrollBar::thumbColourId,
                                           NamedColour("preset_widget_scrollbar").get());
    _on_item_clicked.connect(this, [this](int row) { _on_item_clicked_at(row); });
}

int TagListWidget::add_item(const juce::String& name, bool selected)
{
    // Stored first, so is_selected knows the row by the time the base class adds it.
    _items.push_back({ name, selected });
    SimpleListBox::add_item(name);
    return static_cast<int>(_items.size()) - 1;
}

void TagListWidget::clear_items()
{
    // Swapping with an empty vector also releases the memory, which clear would keep.
    std::vector<Item>().swap(_items);
    SimpleListBox::clear_items();
}

bool TagListWidget::is_selected(int row) const
{
    return juce::isPositiveAndBelow(row, static_cast<int>(_items.size())) && _items[static_cast<size_t>(row)].selected;
}

void TagListWidget::_on_item_clicked_at(int row)
{
    if (!juce::isPositiveAndBelow(row, static_cast<int>(_items.size())))
        return;

    // The owner may fill the list anew from its handler.
    auto& item = _items[static_cast<size_t>(row)];
    item.selected = !item.selected;
    // Copied, and emitted last, because item dangles once a handler has cleared the list.
    const auto selected = item.selected;
    repaint();
    _on_tag_toggle.emit(row, selected);
}
} // namespace zelk
