/*
 * Paints one row of the list and relays its mouse events to the parent component. The text, the
 * colours and the selected flag are read from the owner at each paint, so a changed flag needs no
 * more than a repaint.
 */
#include "zelk_lib/ui/widgets/TagListItem.h"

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
    // The selected colour wins over the hover colour, and a row index outside the list never
    // counts as selected.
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
    // Positions arrive relative to this component and must be converted: y 5 in an item that lies
    // at y 20 becomes 25 in the parent.
    if (auto* parent = getParentComponent())
        parent->mouseDown(event.getEventRelativeTo(parent));
}

void TagListItem::mouseDrag(const juce::MouseEvent& event)
{
    // Drags and releases take the same way as the press, so that the parent sees the whole
    // gesture.
    if (auto* parent = getParentComponent())
        parent->mouseDrag(event.getEventRelativeTo(parent));
}

void TagListItem::mouseUp(const juce::MouseEvent& event)
{
    if (auto* parent = getParentComponent())
        parent->mouseUp(event.getEventRelativeTo(parent));
}
} // namespace zelk
