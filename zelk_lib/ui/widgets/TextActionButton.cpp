#include "zelk_lib/ui/widgets/TextActionButton.h"

#include "zelk_lib/ui/widgets/ButtonDrawing.h"

namespace zelk
{
TextActionButton::TextActionButton(EditorContext& editor, const juce::String& text) : ButtonWidget(editor)
{
    add_float_param("text_h", _text_h);
    add_float_param("draw_border", _draw_border);
    add_float_param("border_strength", border_strength);
    add_string_param("text", _text);
    add_colour_param("text_clr", text_clr);
    add_colour_param("disabled_clr", _disabled_clr);
    add_colour_param("back_clr", _back_clr);

    set_text(text);
}

void TextActionButton::set_text(const juce::String& text)
{
    _text = text;
    setButtonText(_text);
}

void TextActionButton::paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed)
{
    g.fillAll(_back_clr.get());
    g.setColour(_state_colour(is_hovered, is_pressed));

    if (_draw_border > 0.0f)
        g.drawRect(getLocalBounds().toFloat(), border_strength);

    draw_button_text(g, getButtonText(), getLocalBounds(), _text_h, juce::Justification::centred);
    paint_frame(g);
}

void TextActionButton::resized()
{
    setButtonText(_text);
}

BailoutState TextActionButton::announce_press(EmitGuard& guard)
{
    ButtonWidget::announce_press(guard);
    return guard.emit_checked(observer._on_left_mouse_down);
}

juce::Colour TextActionButton::_state_colour(bool is_hovered, bool is_pressed) const
{
    if (!isEnabled())
        return _disabled_clr.get();

    const auto colour = is_hovered ? brightened(text_clr.get()) : text_clr.get();
    return is_pressed ? brightened(colour) : colour;
}
} // namespace zelk
