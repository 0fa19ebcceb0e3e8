/*
 * Gives buttons shared helpers for colours, symbols, borders and text, none of which keeps state
 * between calls.
 */
#include "zelk_lib/ui/widgets/ButtonDrawing.h"

#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
namespace
{
constexpr float brightening = 0.4f;
constexpr int max_text_lines = 10;
} // namespace

juce::Colour brightened(juce::Colour colour)
{
    return colour.brighter(brightening);
}

std::unique_ptr<juce::Drawable> recoloured(const juce::Drawable& symbol, juce::Colour colour)
{
    auto copy = symbol.createCopy();
    // Only exact matches change, so the symbol's other colours survive.
    copy->replaceColour(juce::Colours::white, colour);
    return copy;
}

void draw_button_border(juce::Graphics& g, juce::Rectangle<int> bounds, float strength)
{
    const auto smaller_side = static_cast<float>(std::min(bounds.getWidth(), bounds.getHeight()));
    // Rounded down: at a strength of 0.12 an 80 by 20 px button gets 2 px.
    g.drawRect(bounds, std::max(1, static_cast<int>(smaller_side * std::min(strength, 1.0f))));
}

void draw_button_text(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float text_h,
                      juce::Justification justification)
{
    g.setFont(widget_font(area.getHeight(), text_h));
    // Text that does not fit is wrapped, squeezed and finally cut with an ellipsis.
    g.drawFittedText(text, area, justification, max_text_lines);
}
} // namespace zelk
