#pragma once

#include "zelk_lib/ui/widgets/ButtonWidget.h"

#include <string_view>

namespace zelk
{
/// A push button that shows a vector symbol. What is pure white in the symbol takes the colour of the button's state.
class SvgActionButton : public ButtonWidget<juce::DrawableButton>
{
public:
    /// May be null, for a symbol that failed to load: the button then shows nothing.
    using Symbol = std::shared_ptr<const juce::Drawable>;

    SvgActionButton(EditorContext& editor, Symbol symbol);
    SvgActionButton(EditorContext& editor, std::string_view svg_text);

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;

    /// Before and after the button handles a press, with the toggle state at that moment.
    Signal<bool, const juce::MouseEvent&> on_click { "SvgActionButton::on_click" };
    Signal<bool> after_click { "SvgActionButton::after_click" };

    /// Follows every change of the button unless it is merely hovered, so it may repeat a toggle state.
    Signal<bool> on_toggle_state_change { "SvgActionButton::on_toggle_state_change" };

protected:
    /// With an `off_symbol`, `symbol` shows only while the button is on.
    SvgActionButton(EditorContext& editor, Symbol symbol, Symbol off_symbol);

private:
    void _make_images();

    Symbol _symbol;
    Symbol _off_symbol;
    NamedColour _on_clr { "symb_on" };
    NamedColour _off_clr { "symb_off" };
    NamedColour _disabled_clr { "symb_disabled" };
    bool _making_images = false;
};
} // namespace zelk
