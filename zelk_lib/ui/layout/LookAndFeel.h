#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace zelk
{
/// Draws the framework's menus, alerts and table headers in the colours of the ColourRegistry, which must be filled
/// before it is made. One instance serves all editors as the default look-and-feel. Message thread only.
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    /// Added to the property flags of a table's column, this centres its name.
    static constexpr int centred_column_flag = 256;

    LookAndFeel();

    /// Evens out the platforms: a font of a given height gives equally wide text on all of them.
    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;

    juce::Font getTextButtonFont(juce::TextButton&, int button_height) override;
    juce::MouseCursor getMouseCursorFor(juce::Component& component) override;

    juce::Font getPopupMenuFont() override { return juce::Font(base_font_height); }
    void drawPopupMenuBackground(juce::Graphics& g, int width, int height) override;
    void drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                    const juce::String& name) override;

    /// The text may carry menu marks. Underscores at its start are not shown, and mark the item's icon as selected.
    void drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool is_separator, bool is_active,
                           bool is_highlighted, bool is_ticked, bool has_sub_menu, const juce::String& text,
                           const juce::String& shortcut_text, const juce::Drawable* icon,
                           const juce::Colour* text_colour) override;

    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu(juce::ComboBox& box, juce::Label& label) override;

    void drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& text_area,
                      juce::TextLayout& text) override;

    void drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent& header, const juce::String& name,
                               int column_id, int width, int height, bool is_mouse_over, bool is_mouse_down,
                               int column_flags) override;

    /// Nothing: the layout places a grip of its own there.
    void drawCornerResizer(juce::Graphics&, int, int, bool, bool) override {}

    /// Of pop-up menus; the editor keeps it in step with its size.
    float base_font_height = 20.0f;

    /// While set, every component shows the trash cursor.
    bool use_trash_cursor = false;

private:
    NamedColour _popup_back_clr { "popup_back_clr" };
    std::optional<juce::MouseCursor> _trash_cursor;
};
} // namespace zelk
