#include "zelk_lib/ui/widgets/TagListWidget.h"

#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
TagListItem::TagListItem(EditorContext& editor, int row_index, TagListWidget& owner)
    : Layoutable(editor, *this),
      row(row_index),
      _owner(owner)
{
    set_tooltip("Click to toggle selection. Right-click to 'solo' selection.");
    observer._on_mouse_over_changed.connect(this, [this](bool) { repaint(); });
}

void TagListItem::paint(juce::Graphics& g)
{
    const auto inside = juce::isPositiveAndBelow(row, _owner.getNumRows());
    const auto& colour = inside && _owner.is_selected(row) ? _owner.sel_clr
                         : isMouseOver()                   ? _owner.hoover_clr
                                                           : _owner.normal_clr;

    g.setColour(colour.get());
    g.setFont(widget_font(getHeight(), _owner.text_h));
    g.drawText(_owner.get_item(row), row_text_margin_px(getWidth()), 0, getWidth(), getHeight(),
               juce::Justification::topLeft, true);
}

// The list box's row turns presses into clicks; this component only lies on top of it.
void TagListItem::mouseDown(const juce::MouseEvent& event)
{
    if (auto* parent = getParentComponent())
        parent->mouseDown(event.getEventRelativeTo(parent));
}

void TagListItem::mouseDrag(const juce::MouseEvent& event)
{
    if (auto* parent = getParentComponent())
        parent->mouseDrag(event.getEventRelativeTo(parent));
}

void TagListItem::mouseUp(const juce::MouseEvent& event)
{
    if (auto* parent = getParentComponent())
        parent->mouseUp(event.getEventRelativeTo(parent));
}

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
    _items.push_back({ name, selected });
    SimpleListBox::add_item(name);
    return static_cast<int>(_items.size()) - 1;
}

void TagListWidget::clear_items()
{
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
    const auto selected = item.selected;
    repaint();
    _on_tag_toggle.emit(row, selected);
}
} // namespace zelk
