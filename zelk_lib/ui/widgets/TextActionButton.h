#pragma once

#include "zelk_lib/ui/widgets/ButtonWidget.h"

namespace zelk
{
/// A push button that shows a text. Layout type "TextActionBtn".
class TextActionButton : public ButtonWidget<juce::TextButton>
{
public:
    TextActionButton(EditorContext& editor, const juce::String& text);

    void set_text(const juce::String& text);

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;
    void resized() override;

    NamedColour text_clr { "text_normal" };
    float border_strength = 3.0f; ///< In pixels.

private:
    BailoutState announce_press(EmitGuard& guard) override;
    [[nodiscard]] juce::Colour _state_colour(bool is_hovered, bool is_pressed) const;

    juce::String _text;
    float _text_h = 0.9f;
    float _draw_border = 0.0f;
    NamedColour _disabled_clr { "text_disabled" };
    NamedColour _back_clr { "invisible" };
};
} // namespace zelk
