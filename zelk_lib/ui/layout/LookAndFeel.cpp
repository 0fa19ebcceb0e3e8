/*
 * Supplies the look of everything but pop-up menus: fonts, the mouse cursor, alert boxes and table
 * headers. The framework calls the overrides while it lays out and paints, and the free functions
 * above them do the detailed drawing. The constructor copies two named colours into the base
 * class's scheme once, whereas a NamedColour looked up during painting follows the registry's
 * high-contrast mode. The trash cursor is made on first use and then kept.
 */
#include "zelk_lib/ui/layout/LookAndFeel.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/platform/System.h"
#include "zelk_lib/ui/layout/ScaledTypeface.h"

#include <algorithm>

namespace zelk
{
namespace
{
constexpr float least_button_font_height = 15.0f;
constexpr double trash_pixels_per_point = 20.0;

constexpr float alert_corner_size = 4.0f;
constexpr int alert_icon_space = 80;
constexpr int largest_alert_icon = 130;
constexpr int alert_text_top = 30;
constexpr juce::uint32 warning_argb = 0x66ff2a00;

std::optional<juce::MouseCursor> make_trash_cursor(const juce::Component& component)
{
    const auto image = get_binary_image("trash_png");
    if (!image.isValid())
        return std::nullopt;

    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(component.getScreenBounds());
    const double display_scale = display != nullptr ? display->scale : 1.0;
    // The display's scale multiplies the pixel density, so an image 640 pixels wide measures 32
    // points at scale 1 and 16 at scale 2. The empty point puts the hot spot in the upper left
    // corner.
    return juce::MouseCursor(juce::ScaledImage(image, trash_pixels_per_point * display_scale), {});
}

/// The icon hangs over the window's upper left corner.
juce::Rectangle<float> alert_icon_area(const juce::AlertWindow& alert, int inner_height, int text_height)
{
    int size = std::min(largest_alert_icon, inner_height + 20);
    // Where extra components or more than two buttons share the window, the text's height limits
    // the icon too: a text 40 high allows 90.
    if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
        size = std::min(size, text_height + 50);
    // Dividing by -10 gives the overhang: an icon of size 130 starts at -13 both ways.
    return juce::Rectangle(size / -10, size / -10, size, size).toFloat();
}

/// A triangle or a disc, with a character cut out of it.
void draw_alert_icon(juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<float> area)
{
    juce::Path shape;
    const char* character = "!";
    if (type == juce::MessageBoxIconType::WarningIcon)
    {
        shape.addTriangle({ area.getCentreX(), area.getY() }, area.getBottomRight(), area.getBottomLeft());
        shape = shape.createPathWithRoundedCorners(5.0f);
        g.setColour(juce::Colour(warning_argb));
    }
    else
    {
        character = type == juce::MessageBoxIconType::InfoIcon ? "i" : "?";
        shape.addEllipse(area);
        g.setColour(NamedColour("alert_icon_clr").get());
    }

    juce::GlyphArrangement glyph;
    glyph.addFittedText({ 0.9f * area.getHeight(), juce::Font::bold }, character, area.getX(), area.getY(),
                        area.getWidth(), area.getHeight(), juce::Justification::centred, 1);
    glyph.createPath(shape);
    // With even-odd filling, the area that the character shares with the shape counts twice and
    // stays empty, which cuts the character out.
    shape.setUsingNonZeroWinding(false);
    g.fillPath(shape);
}

void draw_sort_arrow(juce::Graphics& g, juce::Rectangle<int> area, bool forwards)
{
    juce::Path arrow;
    // y grows downwards, so the apex at -0.8 points up for a forwards sort. Only the proportions
    // matter here, since the transform below fits the triangle to the area.
    arrow.addTriangle(0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);
    g.setColour(NamedColour("table_arrow").get());
    g.fillPath(arrow, arrow.getTransformToScaleToFit(area.toFloat(), true));
}
} // namespace

LookAndFeel::LookAndFeel()
{
    // This is a reference to the base class's own scheme. Colour ids that the base constructor has
    // already filled from the scheme keep their values.
    auto& scheme = getCurrentColourScheme();
    scheme.setUIColour(ColourScheme::widgetBackground, NamedColour("panel_back_clr").get());
    scheme.setUIColour(ColourScheme::outline, NamedColour("shade5").get());
}

juce::Typeface::Ptr LookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    auto typeface = juce::LookAndFeel_V4::getTypefaceForFont(font);
    const float factor = platform::font_height_factor();
    // A factor of exactly 1 needs no wrapper, and fonts that name another typeface than the
    // default sans-serif one keep their own widths.
    if (typeface == nullptr || factor == 1.0f || font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return typeface;

    // A typeface counts its own references from zero, so `release` lets the returned Ptr become
    // its first owner.
    return std::make_unique<ScaledTypeface>(typeface, factor).release();
}

juce::Font LookAndFeel::getTextButtonFont(juce::TextButton&, int button_height)
{
    // The lower limit rules up to a button height of 25: a height of 20 gives 12, raised to 15,
    // while 40 gives 24.
    return juce::Font(std::max(0.6f * static_cast<float>(button_height), least_button_font_height));
}

juce::MouseCursor LookAndFeel::getMouseCursorFor(juce::Component& component)
{
    // The cursor keeps the scale of the display that this first component is on. If the image is
    // not found, the optional stays empty, the base class's cursor is shown and the next call
    // tries again.
    if (use_trash_cursor && !_trash_cursor)
        _trash_cursor = make_trash_cursor(component);

    return use_trash_cursor && _trash_cursor ? *_trash_cursor : juce::LookAndFeel_V4::getMouseCursorFor(component);
}

void LookAndFeel::drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& text_area,
                               juce::TextLayout& text)
{
    g.setColour(alert.findColour(juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle(alert.getLocalBounds().toFloat(), alert_corner_size, 2.0f);

    const auto inner = alert.getLocalBounds().reduced(1);
    // The icon begins at negative coordinates; the clip keeps it off the outline already drawn.
    g.reduceClipRegion(inner);
    g.setColour(alert.findColour(juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle(inner.toFloat(), alert_corner_size);

    const bool has_icon = alert.getAlertType() != juce::MessageBoxIconType::NoIcon;
    if (has_icon)
        draw_alert_icon(g, alert.getAlertType(), alert_icon_area(alert, inner.getHeight(), text_area.getHeight()));

    // `withY` moves the area without shortening it, so the text's box is as high as the inner area
    // less the button height and 20.
    const auto below_top = inner.withY(alert_text_top).withTrimmedBottom(getAlertWindowButtonHeight() + 20);
    g.setColour(alert.findColour(juce::AlertWindow::textColourId));
    text.draw(g, below_top.translated(has_icon ? alert_icon_space : 0, 0).toFloat());
}

void LookAndFeel::drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent& header, const juce::String& name,
                                        int, int width, int height, bool is_mouse_over, bool is_mouse_down,
                                        int column_flags)
{
    using Header = juce::TableHeaderComponent;
    if (is_mouse_down || is_mouse_over)
        g.fillAll(header.findColour(Header::highlightColourId).withMultipliedAlpha(is_mouse_down ? 1.0f : 0.625f));

    auto area = juce::Rectangle(width, height).reduced(4, 0);
    // The arrow's room comes off `area` first, so the name is fitted beside it. A column of 100 by
    // 24 leaves 92 inside its margins: 12 go to the arrow, drawn within 8 by 20, and 80 to the
    // name.
    if ((column_flags & (Header::sortedForwards | Header::sortedBackwards)) != 0)
        draw_sort_arrow(g, area.removeFromRight(height / 2).reduced(2), (column_flags & Header::sortedForwards) != 0);

    const bool centred = (column_flags & centred_column_flag) != 0;
    g.setColour(header.findColour(Header::textColourId));
    g.setFont({ 0.5f * static_cast<float>(height), juce::Font::bold });
    g.drawFittedText(name, area, centred ? juce::Justification::centred : juce::Justification::centredLeft, 1);
}
} // namespace zelk
