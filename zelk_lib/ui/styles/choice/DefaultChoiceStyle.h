/*
 * Paints the text and dots with the base's helpers, after passing each colour through one grey-out
 * switch.
 */
#pragma once

#include "zelk_lib/ui/styles/choice/ChoiceStyleBase.h"

namespace zelk
{
/// The choice's name over a row of dots.
struct DefaultChoiceStyle : NamedStyle<DefaultChoiceStyle, ChoiceStyleBase>
{
    static constexpr auto id = "default";

    void paint(juce::Graphics& g, const ChoiceFace& face) override
    {
        // Grayed out, text and dots all get the same colour, so only the text still tells the
        // current choice.
        const auto shown = [&](juce::Colour colour) { return face.grayed_out ? face.label_grayout_clr.get() : colour; };
        paint_text(g, face, text_area(face), juce::Justification::centred, shown(face.text_colour()));
        paint_dots(g, face, shown(face.dot_on_clr.get()), shown(face.dot_off_clr.get()));
    }
};
} // namespace zelk
