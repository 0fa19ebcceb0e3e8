#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// What lies behind selected text, in every field that can be edited.
inline const juce::Colour text_selection_colour { 0x33ffffff };

/// The space before the text in a row of a list whose text area is `width_px` wide.
[[nodiscard]] inline int row_text_margin_px(int width_px)
{
    constexpr float share_of_width = 0.03f;
    constexpr int min_margin_px = 2;
    return std::max(min_margin_px, static_cast<int>(static_cast<float>(width_px) * share_of_width));
}

/// The font of a widget whose text takes the share `text_h` of its height.
[[nodiscard]] inline juce::Font widget_font(int height_px, float text_h)
{
    constexpr float min_height_px = 2.0f;
    return juce::Font(std::max(min_height_px, static_cast<float>(height_px) * text_h));
}
} // namespace zelk
