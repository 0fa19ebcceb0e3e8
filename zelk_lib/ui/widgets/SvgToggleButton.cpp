/*
 * Makes a switch of the action button; the text constructor goes through the symbol one, so both
 * get its settings.
 */
#include "zelk_lib/ui/widgets/SvgToggleButton.h"

namespace zelk
{
SvgToggleButton::SvgToggleButton(EditorContext& editor, Symbol symbol, Symbol off_symbol)
    : SvgActionButton(editor, std::move(symbol), std::move(off_symbol))
{
    setClickingTogglesState(true);
    // Otherwise the toggle would wait for the release, and after_click would still carry the old
    // state.
    setTriggeredOnMouseDown(true);
}

SvgToggleButton::SvgToggleButton(EditorContext& editor, std::string_view svg_text)
    : SvgToggleButton(editor, juce::Drawable::createFromImageData(svg_text.data(), svg_text.size()))
{
}
} // namespace zelk
