#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A scrolling list of texts that reports clicks by row. A selected row looks like any other.
class SimpleListBox : public juce::ListBoxModel, public juce::Component, public Layoutable
{
public:
    explicit SimpleListBox(EditorContext& editor);

    /// Lists that keep more data for each row override this to clear that too.
    virtual void clear_items();
    void add_item(const juce::String& text);

    /// Empty for a row outside the list.
    [[nodiscard]] juce::String get_item(int row) const { return _items[row]; }

    void resized() override;

    int getNumRows() override { return _items.size(); }
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool is_selected) override;
    void listBoxItemClicked(int row, const juce::MouseEvent& event) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& event) override;

    Signal<int> _on_item_clicked; ///< Every click, after the signal of its button.
    Signal<int> _on_item_right_clicked;
    Signal<int> _on_item_left_clicked;
    Signal<int, int> _on_item_left_clicked_at; ///< The row, and the pixels from its left edge.
    Signal<int> _on_item_double_clicked;

    NamedColour txt_clr { "shade6" };
    NamedColour hoover_clr { "lb_hoover_clr" }; ///< For rows that are components of their own.
    float n_rows = 8.0f;                        ///< The list shows one row more than this.

protected:
    juce::ListBox _list;

private:
    void _update_row_height();
    void _show_items();

    juce::StringArray _items;
};
} // namespace zelk
