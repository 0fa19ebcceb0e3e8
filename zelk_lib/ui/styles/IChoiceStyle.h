#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"
#include "zelk_lib/ui/styles/IStyle.h"
#include "zelk_lib/ui/styles/StyleTable.h"

#include <optional>

namespace zelk
{
/// All that a choice style gets to know of its widget.
struct ChoiceFace
{
    /// A parameter of two choices can be shown as a switch: without dots, and in `text_off_clr` while it is off.
    [[nodiscard]] bool is_switch() const;
    [[nodiscard]] juce::Colour text_colour() const;

    // Written by the layout.
    NamedColour dot_on_clr { "dot_on_clr" };
    NamedColour dot_off_clr { "dot_off_clr" };
    NamedColour text_clr { "text_normal" };
    NamedColour text_off_clr { "text_off" };
    NamedColour label_grayout_clr { "grayed_out_label" };
    float text_h = 1.0f;
    float text_w = 1.0f;
    float dot_area_h = 0.2f;
    float dot_size = 0.5f;
    float zero_is_off = 0.0f; ///< a layout may set it; it does not show
    float as_switch = 0.0f;

    // Brought up to date by the widget before it paints.
    int num_choices = 0;
    int current_index = 0;
    juce::String display_text;
    std::optional<float> bound_value01; ///< empty while the widget has no parameter
    bool grayed_out = false;            ///< the widget or a layout around it is blocked
};

/// What a widget that has choices is to do about a click.
enum class ChoiceAction
{
    select_next,
    show_menu
};

/// How a choice widget is drawn, and what a click on it means.
struct IChoiceStyle : IStyle<IChoiceStyle>
{
    [[nodiscard]] static StyleTable<IChoiceStyle> table();

    virtual void paint(juce::Graphics& g, const ChoiceFace& face) = 0;

    [[nodiscard]] virtual ChoiceAction on_click(bool right_button) const
    {
        return right_button ? ChoiceAction::show_menu : ChoiceAction::select_next;
    }
};

[[nodiscard]] inline std::unique_ptr<IChoiceStyle> create_choice_style(const juce::String& id)
{
    return create_style<IChoiceStyle>(id);
}
} // namespace zelk
