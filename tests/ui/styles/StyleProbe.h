#pragma once

#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/styles/StyleHolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelk::test
{
/// The least widget that can hold a style. The test fills in the face.
template <typename Interface, typename Face>
struct StyleProbe : juce::Component, Layoutable
{
    explicit StyleProbe(EditorContext& editor) : Layoutable(editor, *this) { add_string_param("style", style_id); }

    void on_params_applied() override { style.apply(style_id, *this); }
    void resized() override { style.set_area(getLocalBounds().toFloat()); }

    template <typename... Values>
    juce::Image draw(Values... values)
    {
        return render(getWidth(), getHeight(), [&](juce::Graphics& g) { style.paint(g, values..., face); });
    }

    juce::String style_id;
    StyleHolder<Interface> style;
    Face face;
};

/// A pixel, and the name of the colour that it should have.
struct Pixel
{
    juce::Point<int> at;
    const char* colour;
};

inline constexpr auto nothing = "invisible";

inline void expect_pixels(const juce::Image& image, const std::vector<Pixel>& pixels)
{
    for (const auto& [at, colour] : pixels)
    {
        const auto found = image.getPixelAt(at.x, at.y);
        EXPECT_TRUE(is_near(found, colour_named(colour), 4))
            << "at " << at.toString() << ": " << found.toString() << " is not " << colour;
    }
}
} // namespace zelk::test
