/*
 * Paints pop-up menus piece by piece and sets how a combo box opens its own. An item is laid out
 * by cutting strips off one rectangle: the margins, a column on the left for the icon or sign,
 * then the sub-menu arrow on the right, and the text gets what remains. The graphics context's
 * current colour carries over from step to step, so their order matters for colour as well as for
 * room.
 */
#include "zelk_lib/ui/layout/LookAndFeel.h"

#include "zelk_lib/presets/MenuMarks.h"

#include <algorithm>

namespace zelk
{
namespace
{
constexpr int item_side_margin = 5;
constexpr float row_per_font_height = 1.5f;
constexpr float unselected_icon_opacity = 0.6f;
constexpr float widest_icon_share = 0.4f;

struct ItemText
{
    // The members' default values are set before this body runs, so `strip_menu_marks` receives
    // initialised flags. If it leaves "__Saw", the item shows "Saw" and its icon counts as
    // selected.
    explicit ItemText(const juce::String& marked_text)
    {
        const auto text = strip_menu_marks(marked_text, has_mark, mark_is_active);
        icon_is_selected = text.startsWithChar('_');
        shown = text.trimCharactersAtStart("_");
    }

    juce::String shown;
    bool has_mark = false;
    bool mark_is_active = true;
    bool icon_is_selected = false;
};

void draw_separator(juce::Graphics& g, juce::Rectangle<int> area, juce::Colour text_colour)
{
    // Puts the one-pixel line in the middle: of a height of 9, 4 rows come off above it and 4
    // remain below.
    area.removeFromTop(juce::roundToInt(0.5 * area.getHeight() - 0.5));
    g.setColour(text_colour.withAlpha(0.3f));
    g.fillRect(area.reduced(item_side_margin, 0).removeFromTop(1));
}

/// A dot for an item that is ticked, a cross for one that could be.
void draw_sign(juce::Graphics& g, juce::Rectangle<float> column, bool is_ticked, bool is_active)
{
    // The arrow and the text are drawn after the sign in the colour set before it, so the sign's
    // own colour must not outlast this function.
    const juce::Graphics::ScopedSaveState state(g);
    const char* active_colour = is_ticked ? "popup_tick_clr" : "popup_tick_off";
    g.setColour(NamedColour(is_active ? active_colour : "popup_tick_inactive").get());

    const float size = 0.4f * column.getWidth();
    const auto sign = column.withSizeKeepingCentre(size, size);
    if (is_ticked)
    {
        g.fillEllipse(sign);
        return;
    }

    const float thickness = column.getWidth() / 7.0f;
    g.drawLine({ sign.getTopLeft(), sign.getBottomRight() }, thickness);
    g.drawLine({ sign.getTopRight(), sign.getBottomLeft() }, thickness);
}

int icon_width(const juce::Drawable& icon, juce::Rectangle<int> row)
{
    // Prevents a division by zero. The empty column that results makes `draw_icon` skip the
    // picture.
    if (icon.getHeight() <= 0)
        return 0;

    // The icon keeps its proportions at the row's full height: 64 by 32 in a row 20 high asks for
    // a width of 40. If the row is 80 wide, the cap makes that 32, and `draw_icon` shrinks the
    // picture to fit.
    return std::min(row.getHeight() * icon.getWidth() / icon.getHeight(), row.proportionOfWidth(widest_icon_share));
}

/// A highlighted icon gets a frame, whose colour stays in force for the rest of the item.
void draw_icon(juce::Graphics& g, const juce::Drawable& icon, juce::Rectangle<float> area, bool is_selected,
               bool is_highlighted)
{
    if (!area.isEmpty())
        icon.drawWithin(g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                        is_selected ? 1.0f : unselected_icon_opacity);
    if (is_highlighted)
    {
        g.setColour(NamedColour("popup_img_sel_frame").get());
        g.drawRect(area, 0.08f * area.getHeight());
    }
}

/// Takes its room from the right of the row.
void draw_sub_menu_arrow(juce::Graphics& g, juce::Rectangle<int>& row, float size)
{
    // The strip is `size` wide but the arrow spans only 0.6 of it, so a size of 10 leaves a gap of
    // 4 on the right.
    const auto x = static_cast<float>(row.removeFromRight(static_cast<int>(size)).getX());
    const auto y = static_cast<float>(row.getCentreY());

    juce::Path arrow;
    arrow.startNewSubPath(x, y - 0.5f * size);
    arrow.lineTo(x + 0.6f * size, y);
    arrow.lineTo(x, y + 0.5f * size);
    g.strokePath(arrow, juce::PathStrokeType(2.0f));
}
} // namespace

void LookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    g.fillAll(_popup_back_clr.get());
}

void LookAndFeel::drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                             const juce::String& name)
{
    // In an area 30 high the line runs 3 below the top, and the text sits at the bottom of a box
    // 24 high, 6 above the area's end.
    const auto rule = area.toFloat().translated(0.0f, 0.1f * static_cast<float>(area.getHeight()));
    g.setColour(NamedColour("popup_header_line").get());
    g.drawLine({ rule.getTopLeft(), rule.getTopRight() });

    const auto text_area = area.withTrimmedLeft(12).withTrimmedRight(4).withHeight(area.getHeight() * 4 / 5);
    g.setFont(getPopupMenuFont());
    g.setColour(NamedColour("popup_header").get());
    g.drawFittedText(name, text_area, juce::Justification::bottomLeft, 1);
}

void LookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool is_separator,
                                    bool is_active, bool is_highlighted, bool is_ticked, bool has_sub_menu,
                                    const juce::String& text, const juce::String&, const juce::Drawable* icon,
                                    const juce::Colour*)
{
    if (is_separator)
    {
        draw_separator(g, area, findColour(juce::PopupMenu::textColourId));
        return;
    }

    auto row = area.reduced(1);
    g.setColour(NamedColour("popup_text_normal").get().withMultipliedAlpha(is_active ? 1.0f : 0.5f));
    // An inactive item gets no highlighted background, and its text stays at half opacity.
    if (is_highlighted && is_active)
    {
        g.setColour(NamedColour("popup_back_highlighted").get());
        g.fillRect(row);
        g.setColour(NamedColour("popup_text_highlighted").get());
    }
    // The margin shrinks in narrow menus: an area 60 wide gives 3 instead of 5.
    row.reduce(std::min(item_side_margin, area.getWidth() / 20), 0);

    const ItemText item(text);
    // The row, not `base_font_height`, sets the size of the item's text: an area 32 high leaves a
    // row of 30 and a font of 20.
    const float font_height = static_cast<float>(row.getHeight()) / row_per_font_height;
    // `icon_width` must see the row before the column is cut off, since its cap is a share of that
    // width. Without an icon the column is as wide as the font is high even if no sign is drawn,
    // so that ticked and plain names line up.
    const auto column = row.removeFromLeft(icon != nullptr ? icon_width(*icon, row) : juce::roundToInt(font_height));
    if (icon != nullptr)
    {
        draw_icon(g, *icon, column.toFloat(), item.icon_is_selected, is_highlighted);
        row.removeFromLeft(juce::roundToInt(0.5f * font_height));
    }
    else if (is_ticked || item.has_mark)
        draw_sign(g, column.toFloat(), is_ticked, item.mark_is_active);

    if (has_sub_menu)
        draw_sub_menu_arrow(g, row, 0.6f * getPopupMenuFont().getAscent());

    g.setFont(getPopupMenuFont().withHeight(font_height));
    g.drawFittedText(item.shown, row.withTrimmedRight(3), juce::Justification::centredLeft, 1);
}

juce::PopupMenu::Options LookAndFeel::getOptionsForComboBoxPopupMenu(juce::ComboBox& box, juce::Label& label)
{
    // The label's height becomes the height of the items, from which `drawPopupMenuItem` derives
    // their font.
    return juce::PopupMenu::Options()
        .withTargetComponent(box)
        .withItemThatMustBeVisible(box.getSelectedId())
        .withMinimumWidth(box.getWidth())
        .withStandardItemHeight(label.getHeight());
}
} // namespace zelk
