#pragma once

#include "zelk_lib/ui/widgets/ButtonWidget.h"

namespace zelk
{
/// A switch that shows a text, optionally with a border, an underline or a check circle. Layout type "TextButton".
class TextToggleButton : public ButtonWidget<juce::ToggleButton>
{
public:
    explicit TextToggleButton(EditorContext& editor);

    [[nodiscard]] juce::String get_tooltip() const override;
    void on_params_applied() override;

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;
    void resized() override;

    /// Both follow every change of the button, hovering and pressing included; the second carries the toggle state.
    Signal<> on_state_changed { "TextToggleButton::on_state_changed" };
    Signal<bool> on_new_state { "TextToggleButton::on_new_state" };

    /// Follows the toggle state only, as a click or a notified change sets it: a state set without notice is taken
    /// in silence, and hovering or pressing never announces one.
    Signal<bool> on_toggle_state_change;

protected:
    /// Draws the button's text over its whole area, in the current colour.
    void paint_text(juce::Graphics& g) const;

    NamedColour _on_clr { "text_on" };
    NamedColour _off_clr { "text_off" };
    NamedColour _text_clr { "text_normal" };

private:
    void buttonStateChanged() override;
    void _update_text();
    void _announce_state();

    [[nodiscard]] juce::Colour _state_colour(bool is_hovered, bool is_pressed) const;
    void _paint_plain(juce::Graphics& g, juce::Colour colour) const;
    void _paint_with_circle(juce::Graphics& g, juce::Colour colour) const;

    float _text_h = 0.9f;
    float _draw_border = 0.0f;
    float _draw_circle = 0.0f;
    float _draw_text = 1.0f;
    float _fix_text_clr = 0.0f;
    float _circle_thick = 0.05f;
    float _circle_diam = 0.7f;
    float _underline = 0.0f;
    float _underline_h = 0.1f;
    float _border_strength = 3.0f;
    float _group_id = 0.0f;
    float _h_just = 0.0f;
    float _v_just = 0.0f;
    juce::String _text;
    juce::String _on_text = "ON";
    juce::String _off_text = "OFF";
    juce::String _state;
    NamedColour _disabled_clr { "text_disabled" };
    bool _announced_toggle_state = false;
    bool _state_at_last_change = false;
    bool _awaiting_state_callback = false;
};
} // namespace zelk
