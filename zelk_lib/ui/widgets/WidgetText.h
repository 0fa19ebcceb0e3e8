#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// What lies behind selected text, in every field that can be edited.
inline const juce::Colour text_selection_colour { 0x33ffffff };

/// The font of a widget whose text takes the share `text_h` of its height.
[[nodiscard]] inline juce::Font widget_font(int height_px, float text_h)
{
    constexpr float min_height_px = 2.0f;
    return juce::Font(std::max(min_height_px, static_cast<float>(height_px) * text_h));
}
} // namespace zelk
