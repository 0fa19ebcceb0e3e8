#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace zelk
{
/// The colour that a button shows under the mouse.
[[nodiscard]] juce::Colour brightened(juce::Colour colour);

/// A copy of a vector symbol in which pure white has become `colour`.
[[nodiscard]] std::unique_ptr<juce::Drawable> recoloured(const juce::Drawable& symbol, juce::Colour colour);

/// Outlines `bounds` in the current colour. `strength` is the line's share of the smaller side; it is at least 1 px.
void draw_button_border(juce::Graphics& g, juce::Rectangle<int> bounds, float strength);

/// Fits the text into `area` in the current colour. `text_h` is the font's share of the area's height.
void draw_button_text(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float text_h,
                      juce::Justification justification);
} // namespace zelk
