#include "zelk_lib/ui/widgets/TextToggleButton.h"

#include "zelk_lib/ui/widgets/ButtonDrawing.h"
#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
namespace
{
constexpr float underline_overhang = 0.1f; ///< As a share of the button's width.
constexpr int circle_to_text_px = 2;
} // namespace

TextToggleButton::TextToggleButton(EditorContext& editor) : ButtonWidget(editor)
{
    add_float_param("text_h", _text_h);
    add_float_param("draw_border", _draw_border);
    add_float_param("draw_circle", _draw_circle);
    add_float_param("draw_text", _draw_text);
    add_float_param("fix_text_clr", _fix_text_clr);
    add_float_param("circle_thick", _circle_thick);
    add_float_param("circle_diam", _circle_diam);
    add_float_param("underline", _underline);
    add_float_param("underline_h", _underline_h);
    add_float_param("border_strength", _border_strength);
    add_float_param("group_id", _group_id);
    add_string_param("text", _text);
    add_string_param("on_text", _on_text);
    add_string_param("off_text", _off_text);
    add_string_param("state", _state);
    add_colour_param("on_clr", _on_clr);
    add_colour_param("off_clr", _off_clr);
    add_colour_param("disabled_clr", _disabled_clr);
    add_colour_param("text_clr", _text_clr);
    add_float_param("h_just", _h_just);
    add_float_param("v_just", _v_just);

    onStateChange = [this] { _announce_state(); };
    _update_text();
}

juce::String TextToggleButton::get_tooltip() const
{
    const auto text = ButtonWidget::get_tooltip();
    return text.isNotEmpty() ? text : "Button state is set to: " + getButtonText();
}

void TextToggleButton::on_params_applied()
{
    if (_state == "on")
        setToggleState(true, juce::sendNotification);

    _update_text();
}

void TextToggleButton::resized()
{
    setRadioGroupId(static_cast<int>(_group_id));
}

void TextToggleButton::buttonStateChanged()
{
    // The framework calls this alone for a toggle state set without notice, and calls it and then `onStateChange`
    // for every other change, hovering included. A call that no `onStateChange` followed was such a quiet change:
    // the state it left counts as seen, so that the next hover announces no toggle that never happened.
    if (_awaiting_state_callback)
        _announced_toggle_state = _state_at_last_change;
    _awaiting_state_callback = true;
    _state_at_last_change = getToggleState();
    _update_text();
}

void TextToggleButton::_update_text()
{
    const auto& state_text = getToggleState() ? _on_text : _off_text;
    setButtonText(_text.isNotEmpty() ? _text : state_text);
}

void TextToggleButton::_announce_state()
{
    _awaiting_state_callback = false;
    const auto is_on = getToggleState();
    const auto has_toggled = std::exchange(_announced_toggle_state, is_on) != is_on;

    EmitGuard guard(this);
    guard.emit_checked(on_state_changed);
    guard.emit_checked(on_new_state, is_on);

    if (has_toggled)
        guard.emit_checked(on_toggle_state_change, is_on);
}

void TextToggleButton::paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed)
{
    const auto colour = _state_colour(is_hovered, is_pressed);

    if (is_flag_set(_draw_circle))
        _paint_with_circle(g, colour);
    else
        _paint_plain(g, colour);

    paint_frame(g);
}

juce::Colour TextToggleButton::_state_colour(bool is_hovered, bool is_pressed) const
{
    if (!isEnabled())
        return _disabled_clr.get();

    // A pressed button already shows the state that it is about to take.
    const auto colour = (getToggleState() != is_pressed ? _on_clr : _off_clr).get();
    return is_hovered || is_pressed ? brightened(colour) : colour;
}

void TextToggleButton::paint_text(juce::Graphics& g) const
{
    draw_button_text(g, getButtonText(), getLocalBounds(), _text_h, to_justification(_h_just, _v_just));
}

void TextToggleButton::_paint_plain(juce::Graphics& g, juce::Colour colour) const
{
    g.setColour(colour);

    if (_draw_border > 0.0f)
        draw_button_border(g, getLocalBounds(), _border_strength);

    if (is_flag_set(_draw_text))
        paint_text(g);

    if (_underline > 0.0f && getToggleState())
    {
        auto bounds = getLocalBounds().toFloat();
        const auto text_width = widget_font(getHeight(), _text_h).getStringWidthFloat(getButtonText());
        const auto strip = bounds.removeFromBottom(bounds.getHeight() * _underline_h);
        g.fillRect(strip.withSizeKeepingCentre(text_width + underline_overhang * strip.getWidth(), strip.getHeight()));
    }
}

void TextToggleButton::_paint_with_circle(juce::Graphics& g, juce::Colour colour) const
{
    if (is_flag_set(_draw_text))
    {
        const auto text_area = getLocalBounds().withTrimmedLeft(getHeight() + circle_to_text_px);
        g.setColour(is_flag_set(_fix_text_clr) ? _text_clr.get() : colour);
        draw_button_text(g, getButtonText(), text_area, _text_h, juce::Justification::left);
    }

    const auto side = static_cast<float>(getHeight());
    const auto thickness = side * _circle_thick;
    const auto ring = juce::Rectangle(side, side).reduced(thickness);
    const auto dot_diameter = ring.getWidth() * _circle_diam;

    g.setColour(colour);
    g.fillEllipse(ring.withSizeKeepingCentre(dot_diameter, dot_diameter));
    g.setColour(getToggleState() ? _off_clr.get() : colour);
    g.drawEllipse(ring, thickness);
}
} // namespace zelk
