/*
 * Shows a long list of presets through a small table that itself never scrolls: scrolling changes
 * `_first_col` and refreshes the visible cells, which then take the indices of their new places.
 * index_at, column_of and row_of translate between a place in the grid and an index in the list.
 * The scroll bars and the wheel all set `_first_col` and then move the other bar without a
 * notification, so that the two listeners do not set each other off. Cells ask for texts and
 * states by index, and their clicks leave here as signals with the preset attached.
 */
#include "zelk_lib/ui/widgets/PresetTableWidget.h"

#include "zelk_lib/ui/widgets/PresetTableItem.h"

#include <cmath>

namespace zelk
{
namespace
{
constexpr int column_width_px = 100;
constexpr int min_column_width_px = 30;
constexpr int sideways_step_px = 20;
constexpr float scrollbar_gap_of_height = 0.1f; ///< of the scroll bar's thickness, left free below it

/// Record identity: the same shared records, not merely equal ones.
bool same_records(const juce::Array<PresetInfo>& a, const juce::Array<PresetInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.getReference(i).info != b.getReference(i).info)
            return false;
    return true;
}

int round_to_int(double value)
{
    // A tie goes to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

PresetTableWidget::PresetTableWidget(EditorContext& editor, std::shared_ptr<PresetCollection> favourites)
    : Layoutable(editor, *this),
      _column_listener([this](juce::ScrollBar*, double start) { _on_column_moved(start); }),
      _position_listener([this](juce::ScrollBar*, double start) { _on_position_moved(start); }),
      _favourites(std::move(favourites))
{
    table.setModel(this);
    addAndMakeVisible(table);

    // Table column ids are the loop's numbers, 1 to 3 for the default n_cols. JUCE allows no id of
    // 0, and index_at counts on ids from 1.
    for (int i = 1; static_cast<float>(i) <= n_cols; ++i)
        table.getHeader().addColumn("col_" + juce::String(i), i, column_width_px, min_column_width_px);
    table.setHeaderHeight(0);
    table.getViewport()->setScrollBarsShown(false, false);
    table.resized();

    init_scrollbar();

    add_colour_param("normal_clr", normal_clr);
    add_colour_param("sel_clr", sel_clr);
    add_colour_param("table_clr", table_clr);
    add_colour_param("hoover_clr", hoover_clr);
    add_float_param("text_h", text_h);
    add_float_param("fav_w", fav_w);
    add_float_param("scrollbar_h", scrollbar_h);
    add_float_param("n_cols", n_cols);
    add_float_param("n_rows", n_rows);
    add_float_param("mouse_wheel_move_fact", mouse_wheel_move_fact);

    // The widget is drawn from a cached image, so whatever changes its look has to call repaint()
    // to be seen.
    setBufferedToImage(true);
}

PresetTableWidget::~PresetTableWidget()
{
    // The listeners are declared after the bars and are destroyed before them, so they are taken
    // off while both still exist.
    column_scrollbar.removeListener(&_column_listener);
    position_scrollbar.removeListener(&_position_listener);
    table.setModel(nullptr);
}

void PresetTableWidget::init_scrollbar()
{
    const auto thumb = NamedColour("preset_widget_scrollbar").get();

    if (_column_scrollbar_shown)
    {
        addAndMakeVisible(column_scrollbar);
        column_scrollbar.setSingleStepSize(1.0);
        column_scrollbar.setAutoHide(true);
        column_scrollbar.setColour(juce::ScrollBar::thumbColourId, thumb);
        // Removing first keeps the listener registered once, even if this runs again.
        column_scrollbar.removeListener(&_column_listener);
        column_scrollbar.addListener(&_column_listener);
    }
    if (_position_scrollbar_shown)
    {
        addAndMakeVisible(position_scrollbar);
        position_scrollbar.setRangeLimits(0.0, 1.0, juce::dontSendNotification);
        position_scrollbar.setSingleStepSize(_column_step);
        position_scrollbar.setAutoHide(true);
        position_scrollbar.setColour(juce::ScrollBar::thumbColourId, thumb);
        position_scrollbar.removeListener(&_position_listener);
        position_scrollbar.addListener(&_position_listener);
    }
}

int PresetTableWidget::get_num_grid_rows() const noexcept
{
    // A fraction is cut off, and the minimum of 1 keeps the divisions by the row count here from
    // dividing by zero.
    return std::max(1, static_cast<int>(n_rows));
}

float PresetTableWidget::get_num_visible_columns() const noexcept
{
    return std::max(1.0f, n_cols);
}

int PresetTableWidget::column_of(int index) const
{
    // A grid column of the whole list, not a table column id. With 16 rows, index 20 lies in
    // column 2, row 4.
    return index / get_num_grid_rows() + 1;
}

int PresetTableWidget::row_of(int index) const
{
    return index % get_num_grid_rows();
}

int PresetTableWidget::column_count() const
{
    const auto rows = get_num_grid_rows();
    // Rounds up, so that a part-filled last column counts: 100 presets in 16 rows give (100 + 15)
    // / 16 = 7 columns.
    return (_presets.size() + rows - 1) / rows;
}

int PresetTableWidget::scroll_positions() const
{
    // The number of values that `_first_col` can take. Seven columns with three visible give 7 - 3
    // + 1 = 5, that is 0 to 4; two columns give 0, as nothing needs to scroll.
    return std::max(static_cast<int>(static_cast<float>(column_count()) - get_num_visible_columns() + 1.0f), 0);
}

int PresetTableWidget::index_at(int row, int column_id) const
{
    return (_first_col - 1 + column_id) * get_num_grid_rows() + row;
}

void PresetTableWidget::set_presets(const juce::Array<PresetInfo>& list)
{
    // An unchanged list keeps the user's scroll position. The cells are still refreshed, because
    // identity says nothing about what the records hold now.
    if (same_records(list, _presets))
    {
        update_current_index(false);
        table.updateContent();
        repaint();
        return;
    }

    _presets = list;
    _first_col = 0;
    const auto positions = scroll_positions();
    column_scrollbar.setRangeLimits(0.0, static_cast<double>(positions), juce::dontSendNotification);
    column_scrollbar.setCurrentRange(0.0, 1.0, juce::dontSendNotification);
    // One column's share of the position bar, which runs from 0 to 1. Five positions give a step
    // and a thumb length of 0.2, so the thumb's start ends at 0.8, which is column 4. Without any
    // position the step is 1 and the thumb fills the bar.
    _column_step = 1.0 / std::max(positions, 1);
    position_scrollbar.setCurrentRange(0.0, _column_step, juce::dontSendNotification);
    position_scrollbar.setSingleStepSize(_column_step);
    update_current_index(true);
    table.updateContent();
    repaint();
}

void PresetTableWidget::set_current_file(const juce::String& path)
{
    _current_file = path;
    update_current_index(true);
    repaint();
}

void PresetTableWidget::update_current_index(bool scroll)
{
    // The index belongs to the present list, so it has to be found again after a change of either
    // the list or the file.
    _current_index = _current_file.isEmpty() ? -1 : index_of_preset_file(_presets, _current_file);
    if (_current_index >= 0 && scroll)
        scroll_to(_current_index);
}

void PresetTableWidget::scroll_to(int index)
{
    const auto col = column_of(index);
    // The last grid column in view. The view moves only as far as needed: from `_first_col` 0 with
    // three visible columns, index 99 in 16 rows lies in column 7, so `_first_col` becomes 0 - 3 +
    // 7 = 4 and column 7 stands at the right edge. A column hidden on the left comes to the left
    // edge, and a visible one moves nothing.
    const auto last = static_cast<int>(static_cast<float>(_first_col) + get_num_visible_columns());

    if (col > last)
        _first_col = _first_col - last + col;
    else if (col < _first_col + 1)
        _first_col = col - 1;

    position_scrollbar.setCurrentRangeStart(_first_col * _column_step, juce::dontSendNotification);
    column_scrollbar.setCurrentRangeStart(_first_col, juce::dontSendNotification);
    _show_first_column();
}

void PresetTableWidget::set_first_column(int column)
{
    _first_col = column;
    _show_first_column();
}

void PresetTableWidget::_show_first_column()
{
    // Refreshes every visible cell, which takes the index of its place.
    table.updateContent();
    repaint();
}

void PresetTableWidget::_on_column_moved(double start)
{
    _first_col = static_cast<int>(start);
    _show_first_column();
    position_scrollbar.setCurrentRangeStart(_first_col * _column_step, juce::dontSendNotification);
}

void PresetTableWidget::_on_position_moved(double start)
{
    // Rounded, not cut off, because the division can fall just short of a whole number: 0.6 / 0.2
    // comes out slightly below 3.
    _first_col = round_to_int(start / _column_step);
    _show_first_column();
    column_scrollbar.setCurrentRangeStart(_first_col, juce::dontSendNotification);
}

PresetInfo PresetTableWidget::get_preset(int index) const
{
    return juce::isPositiveAndBelow(index, _presets.size()) ? _presets.getReference(index) : PresetInfo();
}

juce::String PresetTableWidget::get_name(int index) const
{
    return get_preset(index).info->name;
}

juce::String PresetTableWidget::get_description(int index) const
{
    return get_preset(index).get_description();
}

bool PresetTableWidget::is_favourite(int index) const
{
    if (_favourites == nullptr || !juce::isPositiveAndBelow(index, _presets.size()))
        return false;
    // Favourites are matched by key, so the collection need not share its records with this list.
    return _favourites->get_keys().contains(_presets.getReference(index).info->key);
}

// The table knows only its visible columns, so the grid column is made relative: with `_first_col`
// 4, column 7 has table id 3.
PresetTableItem* PresetTableWidget::get_cell_of(int index)
{
    if (!juce::isPositiveAndBelow(index, _presets.size()))
        return nullptr;
    // Where the table has no cell of ours, it may hold a stand-in of its own for screen readers.
    return dynamic_cast<PresetTableItem*>(table.getCellComponent(column_of(index) - _first_col, row_of(index)));
}

int PresetTableWidget::getNumRows()
{
    // The row count depends on the grid alone, not on the list's length; places beyond the list
    // simply get no cell.
    return get_num_grid_rows();
}

void PresetTableWidget::paintRowBackground(juce::Graphics& g, int, int, int, bool)
{
    g.fillAll(table_clr.get());
}

juce::Component* PresetTableWidget::refreshComponentForCell(int row, int column_id, bool, juce::Component* existing)
{
    const auto index = index_at(row, column_id);
    // The model owns the component it is handed. Holding it here deletes it when the place has no
    // preset, and release() gives it back to the table when it is reused.
    std::unique_ptr<PresetTableItem> cell(static_cast<PresetTableItem*>(existing));

    if (!juce::isPositiveAndBelow(index, _presets.size()))
        return nullptr;

    if (cell != nullptr)
    {
        cell->set_index(index);
        return cell.release();
    }

    cell = std::make_unique<PresetTableItem>(*this, index);
    // Set once per cell and kept on reuse: the callbacks take the index as an argument, so
    // set_index alone is enough to show another preset.
    cell->get_name = [this](int i) { return get_name(i); };
    cell->get_description = [this](int i) { return get_description(i); };
    cell->is_favourite = [this](int i) { return is_favourite(i); };
    cell->is_current = [this](int i) { return is_current(i); };

    // The preset is looked up when the signal fires, not when the cell is made, so it comes from
    // the list of that moment.
    const auto forward = [this](Signal<PresetInfo, int>& signal)
    { return [this, &signal](int i) { signal.emit(get_preset(i), i); }; };
    cell->_on_click.connect(this, forward(_on_preset_clicked_left));
    cell->_on_right_click.connect(this, forward(_on_preset_clicked_right));
    cell->_on_double_click.connect(this, forward(_on_preset_double_clicked));
    cell->_on_fav_click.connect(this, forward(_on_preset_fav_clicked));
    return cell.release();
}

void PresetTableWidget::resized()
{
    // The table first takes the whole area, because the row height below is worked out from its
    // full height.
    table.setBounds(getLocalBounds());

    const auto width = table.getWidth();
    const auto columns = get_num_visible_columns();
    for (int i = 1; static_cast<float>(i) <= columns && i <= table.getHeader().getNumColumns(true); ++i)
        table.getHeader().setColumnWidth(i, static_cast<int>(static_cast<float>(width) / columns));

    const auto content_h = static_cast<float>(table.getHeight() - table.getHeaderHeight());
    const auto sb = static_cast<int>(content_h * scrollbar_h);
    const auto reserved = sb * ((_column_scrollbar_shown ? 1 : 0) + (_position_scrollbar_shown ? 1 : 0));
    const auto gap = scrollbar_gap_of_height * static_cast<float>(sb);
    const auto rows = get_num_grid_rows();
    // At a height of 400 with the defaults, the bar takes 4 pixels and the gap 0.4, so 395.6 / 16
    // gives rows of 24 pixels.
    const auto row_h = std::max(static_cast<int>((content_h - static_cast<float>(reserved) - gap) / rows), 1);

    table.setRowHeight(row_h);
    table.getViewport()->setSingleStepSizes(sideways_step_px, row_h);
    table.updateContent();
    // Shrinks the table to whole rows, 384 pixels in that example, which leaves the strip below
    // free for the bar.
    table.setSize(width, row_h * rows);

    const auto height = static_cast<float>(getHeight());
    if (_column_scrollbar_shown)
    {
        // With both bars shown, the column bar sits one bar height above the position bar.
        const auto k = _position_scrollbar_shown ? 2.0f : 1.0f;
        column_scrollbar.setBounds(0, static_cast<int>(height - k * static_cast<float>(sb) - gap), width, sb);
    }
    if (_position_scrollbar_shown)
        position_scrollbar.setBounds(0, static_cast<int>(height - static_cast<float>(sb) - gap), width, sb);
}

void PresetTableWidget::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The stronger axis wins, with the sideways one negated.
    auto d = std::abs(wheel.deltaX) > std::abs(wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    if (wheel.isReversed)
        d = -d;

    const auto range = position_scrollbar.getCurrentRange();
    // The bar keeps the unrounded start, so small wheel steps add up. With a step of 0.2 and a
    // factor of 0.3, a delta of -0.25 moves the start to 0.075, still column 0; a second one moves
    // it to 0.15, which rounds to column 1. The bar itself keeps the start within its limits.
    position_scrollbar.setCurrentRangeStart(range.getStart() - d * mouse_wheel_move_fact, juce::dontSendNotification);
    const auto moved = position_scrollbar.getCurrentRange();
    _first_col = moved.getLength() > 0.0 ? round_to_int(moved.getStart() / moved.getLength()) : 0;
    _show_first_column();
    column_scrollbar.setCurrentRangeStart(_first_col, juce::dontSendNotification);
}
} // namespace zelk
