/*
 * Keeps the texts in `_items` and acts as the model of its own juce::ListBox, which asks it for
 * the row count and for painting. Each change of the items goes through _show_items, and row
 * heights follow the component's height, so a resize changes the size of the rows and not their
 * number.
 */
#include "zelk_lib/ui/widgets/SimpleListBox.h"

#include "zelk_lib/core/EmitGuard.h"
#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
namespace
{
constexpr float row_text_h = 0.7f;
constexpr int text_inset_px = 2;
} // namespace

SimpleListBox::SimpleListBox(EditorContext& editor) : Layoutable(editor, *this)
{
    add_colour_param("txt_clr", txt_clr);
    add_colour_param("hoover_clr", hoover_clr);
    add_float_param("n_rows", n_rows);

    _list.setModel(this);
    _list.setColour(juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible(_list);
    _update_row_height();
}

void SimpleListBox::clear_items()
{
    _items.clear();
    _show_items();
}

void SimpleListBox::add_item(const juce::String& text)
{
    _items.add(text);
    _show_items();
}

void SimpleListBox::_show_items()
{
    // The list box does not watch the model, so it has to be told that the row count may have
    // changed.
    _list.updateContent();
    repaint();
}

void SimpleListBox::resized()
{
    // The height goes first: with the old, tiny rows the list would make a component for each pixel of its new size.
    _update_row_height();
    _list.setBounds(getLocalBounds());
}

void SimpleListBox::_update_row_height()
{
    const auto visible_rows = static_cast<int>(n_rows + 1.0f);
    // With n_rows at 8, nine rows share the height: 180 pixels give 20 each. The minimum of 1
    // covers the time before the first layout, when the height is 0.
    _list.setRowHeight(visible_rows > 0 ? std::max(1, getHeight() / visible_rows) : 1);
}

void SimpleListBox::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool)
{
    // A row with a component of its own draws itself; painting here too would put the text behind
    // it.
    if (_list.getComponentForRowNumber(row) != nullptr)
        return;

    g.setColour(txt_clr.get());
    g.setFont(widget_font(height, row_text_h));
    g.drawText(get_item(row), text_inset_px, 0, width, height, juce::Justification::centredLeft, true);
}

void SimpleListBox::listBoxItemClicked(int row, const juce::MouseEvent& event)
{
    EmitGuard guard(this);

    // Any button but the right one counts as left, the middle one included.
    if (event.mods.isRightButtonDown())
    {
        guard.emit_checked(_on_item_right_clicked, row);
    }
    else
    {
        guard.emit_checked(_on_item_left_clicked, row);
        guard.emit_checked(_on_item_left_clicked_at, row, event.getMouseDownX());
    }

    guard.emit_checked(_on_item_clicked, row);
}

void SimpleListBox::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    _on_item_double_clicked.emit(row);
}
} // namespace zelk
