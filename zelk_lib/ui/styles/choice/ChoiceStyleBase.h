#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/IChoiceStyle.h"

namespace zelk
{
/// The text and the row of dots that the choice styles are made of.
struct ChoiceStyleBase : IChoiceStyle
{
protected:
    /// What the dots leave of the area. A switch has no dots.
    [[nodiscard]] Box text_area(const ChoiceFace& face) const
    {
        return area.withTrimmedBottom(face.is_switch() ? 0.0f : area.getHeight() * face.dot_area_h);
    }

    static void paint_text(juce::Graphics& g, const ChoiceFace& face, const Box& box, juce::Justification justification,
                           juce::Colour colour)
    {
        constexpr float smallest_font = 2.0f;
        constexpr int most_lines = 10;

        g.setColour(colour);
        g.setFont(juce::jmax(smallest_font, box.getHeight() * face.text_h));
        g.drawFittedText(face.display_text, box.toNearestInt(), justification, most_lines);
    }

    /// One dot for each choice, in square cells that are centred below the text.
    void paint_dots(juce::Graphics& g, const ChoiceFace& face, juce::Colour current, juce::Colour others) const
    {
        if (face.is_switch())
            return;

        const float side = area.getHeight() * face.dot_area_h;
        Box cell(area.getCentreX() - side * static_cast<float>(face.num_choices) * 0.5f, area.getBottom() - side, side,
                 side);
        for (int i = 0; i < face.num_choices; ++i)
        {
            fill_ellipse(g, scaled_about_centre(cell, face.dot_size), i == face.current_index ? current : others);
            cell.translate(side, 0.0f);
        }
    }
};
} // namespace zelk
