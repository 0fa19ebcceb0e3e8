/*
 * Draws one row of the preset table, a star zone on the left with the preset's name beside it, and
 * sorts presses on it into signals. What it shows comes from optional callbacks that are asked
 * with the current index, so set_index can turn the row over to another preset. Colours,
 * proportions, the clock and the last load come from the table. mouseDown detects double clicks
 * itself, by comparing the press with the one before and with that load.
 */
#include "zelk_lib/ui/widgets/PresetTableItem.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/ui/widgets/ButtonDrawing.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"
#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
namespace
{
constexpr float star_of_height = 0.8f;
constexpr float star_zone_beyond = 0.2f; ///< of the star's size: the zone reaches that far past the star

// The second click of a double click comes while the load that the first one started settles, and soon after the
// first once the load's own time is taken off.
constexpr juce::int64 between_clicks_ms = 400;
constexpr float max_distance_px = 5.0f;

std::unique_ptr<juce::Drawable> star(const char* resource_name, const NamedColour& colour)
{
    // An image that can't be found gives null, and paint then leaves the star out. The colour is
    // read once, so the drawable keeps it.
    const auto drawable = get_binary_svg(resource_name);
    return drawable != nullptr ? recoloured(*drawable, colour.get()) : nullptr;
}
} // namespace

PresetTableItem::PresetTableItem(PresetTableWidget& table, int index)
    : Layoutable(table.ui, *this),
      _table(table),
      _index(index),
      _fav_on(star("fav_on_svg", table.fav_on_clr)),
      _fav_off(star("fav_off_svg", table.fav_off_clr))
{
    // paint picks the text colour by isMouseOver, so the row must be redrawn when the mouse enters
    // or leaves.
    observer._on_mouse_over_changed.connect(this, [this](bool) { repaint(); });
}

void PresetTableItem::set_index(int new_index)
{
    _index = new_index;
    // The tooltip is fetched only here, while paint asks for the name and the favourite state each
    // time.
    set_tooltip(get_description ? get_description(_index) : juce::String());
    repaint();
}

int PresetTableItem::_star_size() const
{
    return static_cast<int>(static_cast<float>(getHeight()) * star_of_height);
}

juce::Rectangle<int> PresetTableItem::get_fav_icon_bounds() const
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto s = _star_size();
    // A row of 400 by 20 px with fav_w at 0.25 has a zone of 100 px and a star of 16 px, placed at
    // x 42 and y 2.
    const auto zone = std::max(w - static_cast<int>((1.0f - _table.fav_w) * static_cast<float>(w)), 0);
    return { (zone - s) / 2, (h - s) / 2, s, s };
}

juce::Rectangle<int> PresetTableItem::get_name_bounds() const
{
    const auto w = getWidth();
    const auto fw = static_cast<int>(_table.fav_w * static_cast<float>(w));
    const auto nw = std::max(w - fw, 0);
    return { row_text_margin_px(nw) + fw, 0, nw, getHeight() };
}

void PresetTableItem::paint(juce::Graphics& g)
{
    const auto favourite = is_favourite && is_favourite(_index);
    if (auto* icon = (favourite ? _fav_on : _fav_off).get())
        icon->drawWithin(g, get_fav_icon_bounds().toFloat(), juce::RectanglePlacement::fillDestination, 1.0f);

    const auto current = is_current && is_current(_index);
    const auto& colour = current ? _table.sel_clr : isMouseOver() ? _table.hoover_clr : _table.normal_clr;
    g.setColour(colour.get());
    g.setFont(juce::Font(static_cast<float>(getHeight()) * _table.text_h));
    g.drawText(get_name ? get_name(_index) : juce::String(), get_name_bounds(), juce::Justification::centredLeft, true);
}

bool PresetTableItem::_is_double_click(const juce::MouseEvent& event, juce::int64 now_ms) const
{
    if (!_table.get_last_load)
        return false;

    const auto load = _table.get_last_load();
    const auto preset = _table.get_preset(_index);
    // If the first click came at 1000 ms and its load took 700 ms, a click at 1900 ms counts as
    // 200 ms later and passes. The check of is_preset must come before info is used.
    return load.settling && preset.is_preset() && platform::same_path(preset.info->file, load.file)
           && now_ms - _last_click_ms - load.duration_ms < between_clicks_ms
           && event.mouseDownPosition.getDistanceFrom(_last_click_pos) < max_distance_px;
}

void PresetTableItem::mouseDown(const juce::MouseEvent& event)
{
    const ScopedLogTimer timer("PresetTableItem::mouseDown");
    const auto now_ms = _table.now_ms();
    // Must run before the two members are overwritten, or the click would be compared with itself.
    const auto is_double = _is_double_click(event, now_ms);
    _last_click_ms = now_ms;
    _last_click_pos = event.mouseDownPosition;

    const auto star_square = get_fav_icon_bounds();
    const auto s = static_cast<float>(star_square.getWidth());
    const auto x = static_cast<float>(event.getMouseDownX());

    // The order sets the priority: a double click wins even on the star or with the right button.
    // The star's zone includes everything to its left; a star of 16 px at x 42 takes clicks up to
    // x 61.2. Elsewhere, a repeated click that isn't accepted as a double click emits nothing.
    if (is_double)
        _on_double_click.emit(_index);
    else if (event.mods.isRightButtonDown())
        _on_right_click.emit(_index);
    else if (x < static_cast<float>(star_square.getX()) + s + star_zone_beyond * s)
        _on_fav_click.emit(_index);
    else if (event.getNumberOfClicks() == 1)
        _on_click.emit_async(_index);
}
} // namespace zelk
