#pragma once

#include "zelk_lib/presets/PresetCollection.h"
#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace zelk
{
class PresetTableItem;

/// Calls back whenever its scroll bar has moved, with the new start of the visible range.
class PresetTableScrollBarListener : public juce::ScrollBar::Listener
{
public:
    explicit PresetTableScrollBarListener(std::function<void(juce::ScrollBar*, double)> moved)
        : _moved(std::move(moved))
    {
    }

    void scrollBarMoved(juce::ScrollBar* bar, double new_start) override { _moved(bar, new_start); }

private:
    std::function<void(juce::ScrollBar*, double)> _moved;
};

/// A list of presets as a grid of names that fills column by column and scrolls sideways by whole columns. It marks
/// the current preset, brings it into view when the list changes, and turns the clicks of its cells into signals that
/// carry the preset and its index. Message thread only.
///
/// Grid columns count from 1; `_first_col` is the number of grid columns scrolled out on the left. The preset in table
/// row r (from 0) and table column id c (from 1) has the index (_first_col − 1 + c) × rows + r.
class PresetTableWidget : public juce::TableListBoxModel, public juce::Component, public Layoutable
{
public:
    /// Whether the last load of the whole state is still settling, how long it took, and the file that it came from: a
    /// click while that file's load settles may be the second of a double click.
    struct LastLoad
    {
        bool settling = false;
        juce::int64 duration_ms = -1;
        juce::File file;
    };

    /// The favourites may be none: then no star is on.
    PresetTableWidget(EditorContext& editor, std::shared_ptr<PresetCollection> favourites);
    ~PresetTableWidget() override;

    void set_presets(const juce::Array<PresetInfo>& list);
    void set_current_file(const juce::String& path);

    void scroll_to(int index);
    void update_current_index(bool scroll);
    void set_first_column(int column);

    // The grid. Without a row or a column to show, it counts one.
    [[nodiscard]] int get_num_grid_rows() const noexcept;
    [[nodiscard]] float get_num_visible_columns() const noexcept;
    [[nodiscard]] int column_of(int index) const;
    [[nodiscard]] int row_of(int index) const;
    [[nodiscard]] int column_count() const;
    [[nodiscard]] int scroll_positions() const;
    [[nodiscard]] int index_at(int row, int column_id) const;

    // What the cells ask. Outside the list: the empty record, texts and false.
    [[nodiscard]] PresetInfo get_preset(int index) const;
    [[nodiscard]] juce::String get_name(int index) const;
    [[nodiscard]] juce::String get_description(int index) const;
    [[nodiscard]] bool is_favourite(int index) const;
    [[nodiscard]] bool is_current(int index) const noexcept { return index == _current_index; }
    [[nodiscard]] int get_current_index() const noexcept { return _current_index; }
    [[nodiscard]] int get_first_column() const noexcept { return _first_col; }
    [[nodiscard]] double get_column_step() const noexcept { return _column_step; }

    /// The cell that shows the preset, or null when it is not on screen.
    [[nodiscard]] PresetTableItem* get_cell_of(int index);

    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell(int row, int column_id, bool selected, juce::Component* existing) override;

    void resized() override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    Signal<PresetInfo, int> _on_preset_clicked_left { "PresetTableWidget::_on_preset_clicked_left" };
    Signal<PresetInfo, int> _on_preset_clicked_right { "PresetTableWidget::_on_preset_clicked_right" };
    Signal<PresetInfo, int> _on_preset_double_clicked { "PresetTableWidget::_on_preset_double_clicked" };
    Signal<PresetInfo, int> _on_preset_fav_clicked { "PresetTableWidget::_on_preset_fav_clicked" };

    /// Handed in by the owner; without it no click counts as a double click.
    std::function<LastLoad()> get_last_load;
    /// Wall-clock milliseconds.
    std::function<juce::int64()> now_ms = [] { return juce::Time::currentTimeMillis(); };

    juce::TableListBox table;
    juce::ScrollBar column_scrollbar { false };
    juce::ScrollBar position_scrollbar { false };

    float n_cols = 3.0f;
    float n_rows = 16.0f;
    float mouse_wheel_move_fact = 0.3f;
    NamedColour normal_clr { "preset_item" };
    NamedColour sel_clr { "preset_item_selected" };
    NamedColour table_clr { "shade0" };
    NamedColour hoover_clr { "shade5" };
    NamedColour fav_on_clr { "fav_icon" };
    NamedColour fav_off_clr { "fav_icon_off" };
    float text_h = 0.7f;
    float fav_w = 0.2f;
    float scrollbar_h = 0.01f;

private:
    void init_scrollbar();
    void _show_first_column();
    void _on_column_moved(double start);
    void _on_position_moved(double start);

    int _first_col = 0;
    bool _column_scrollbar_shown = false; ///< nothing in this product shows the column bar; the position bar serves
    double _column_step = 1.0;
    bool _position_scrollbar_shown = true;
    PresetTableScrollBarListener _column_listener;
    PresetTableScrollBarListener _position_listener;
    juce::Array<PresetInfo> _presets;
    juce::String _current_file;
    int _current_index = -1;
    std::shared_ptr<PresetCollection> _favourites;
};
} // namespace zelk
