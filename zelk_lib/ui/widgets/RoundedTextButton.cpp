/*
 * Paints the on state as a pill as wide as the button with the label on top, and the off state as
 * the label alone.
 */
#include "zelk_lib/ui/widgets/RoundedTextButton.h"

#include "zelk_lib/ui/widgets/ButtonDrawing.h"

namespace zelk
{
void RoundedTextButton::paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed)
{
    const auto colour = (getToggleState() ? _on_clr : _off_clr).get();
    // Hovering brightens the pill while on; while off, this colour is left set for paint_text.
    g.setColour(is_hovered || is_pressed ? brightened(colour) : colour);

    if (getToggleState())
    {
        const auto pill = getLocalBounds().toFloat();
        g.fillRoundedRectangle(pill, pill.getHeight() / 2.0f);
        g.setColour(_text_clr.get());
    }

    paint_text(g);
}
} // namespace zelk
