#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <ostream>

namespace juce
{
/// Lets a failed expectation show colours and rectangles readably.
void PrintTo(const Colour& colour, std::ostream* stream);
void PrintTo(const Rectangle<int>& area, std::ostream* stream);
} // namespace juce

namespace zelk::test
{
/// What `paint` draws on a transparent image. An empty size gives one pixel.
[[nodiscard]] juce::Image render(int width, int height, const std::function<void(juce::Graphics&)>& paint);

/// The component with its children, its effect and its opacity.
[[nodiscard]] juce::Image render(juce::Component& component);

/// The colour that a name has now.
[[nodiscard]] juce::Colour colour_named(const juce::String& name);

/// Whether no channel, alpha included, differs by more than `tolerance`.
[[nodiscard]] bool is_near(juce::Colour a, juce::Colour b, int tolerance = 2);

[[nodiscard]] int count_pixels(const juce::Image& image, juce::Colour colour, int tolerance = 2);

/// The smallest rectangle around the pixels of a colour.
[[nodiscard]] juce::Rectangle<int> bounds_of(const juce::Image& image, juce::Colour colour, int tolerance = 2);

/// The smallest rectangle around the pixels that are not fully transparent.
[[nodiscard]] juce::Rectangle<int> painted_bounds(const juce::Image& image);

[[nodiscard]] bool same_pixels(const juce::Image& a, const juce::Image& b, int tolerance = 0);

bool save_png(const juce::Image& image, const juce::File& file);
} // namespace zelk::test
