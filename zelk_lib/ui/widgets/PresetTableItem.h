#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zelk
{
class PresetTableWidget;

/// One cell of the preset table: a favourite star and a name. It knows its preset only by index and asks the table
/// for the rest, so that the table can reuse it for another preset. It tells the clicks apart: the star zone toggles
/// the favourite, a right click asks for the menu, a first plain click loads, and a second click on the preset that
/// the first has just loaded is a double click. Message thread only.
class PresetTableItem : public juce::Component, public Layoutable
{
public:
    PresetTableItem(PresetTableWidget& table, int index);

    /// Also renews the tooltip.
    void set_index(int new_index);
    [[nodiscard]] int get_index() const noexcept { return _index; }

    /// The star's square, in the cell's pixels.
    [[nodiscard]] juce::Rectangle<int> get_fav_icon_bounds() const;

    /// Where the name is drawn.
    [[nodiscard]] juce::Rectangle<int> get_name_bounds() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    std::function<juce::String(int)> get_name;
    std::function<juce::String(int)> get_description;
    std::function<bool(int)> is_favourite;
    std::function<bool(int)> is_current;

    Signal<int> _on_click { "PresetTableItem::_on_click" };
    Signal<int> _on_right_click { "PresetTableItem::_on_right_click" };
    Signal<int> _on_double_click { "PresetTableItem::_on_double_click" };
    Signal<int> _on_fav_click { "PresetTableItem::_on_fav_click" };

private:
    [[nodiscard]] int _star_size() const;
    [[nodiscard]] bool _is_double_click(const juce::MouseEvent& event, juce::int64 now_ms) const;

    PresetTableWidget& _table;
    int _index;
    std::unique_ptr<juce::Drawable> _fav_on, _fav_off;
    juce::int64 _last_click_ms = 0;
    juce::Point<float> _last_click_pos;
};
} // namespace zelk
