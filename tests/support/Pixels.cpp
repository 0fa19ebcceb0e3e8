/*
 * Draws into images in memory and answers questions about their pixels. The searches by colour,
 * the painted bounds and the comparison of two images all rest on one scan, which gathers the
 * number of matching pixels and the rectangle around them.
 */
#include "tests/support/Pixels.h"

#include "zelk_lib/ui/layout/NamedColour.h"

namespace juce
{
// GoogleTest finds these functions through the namespace of their argument, so they must stand in
// juce. Alpha comes first: opaque red prints as 0xFFFF0000.
void PrintTo(const Colour& colour, std::ostream* stream)
{
    *stream << "0x" << colour.toDisplayString(true);
}

void PrintTo(const Rectangle<int>& area, std::ostream* stream)
{
    *stream << '(' << area.toString() << ')';
}
} // namespace juce

namespace zelk::test
{
namespace
{
struct Matches
{
    int count = 0;
    juce::Rectangle<int> bounds;
};

// Calls `wanted` with the colour, x and y of each pixel, row by row. A union with an empty
// rectangle gives the other one, so the initial bounds do not pull in the origin: matches at (2,
// 3) and (5, 3) give x 2, y 3, width 4, height 1. Without a match the bounds stay empty.
template <typename Predicate>
Matches find_pixels(const juce::Image& image, Predicate wanted)
{
    Matches matches;
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (wanted(pixels.getPixelColour(x, y), x, y))
                matches = { matches.count + 1, matches.bounds.getUnion({ x, y, 1, 1 }) };

    return matches;
}

Matches find_colour(const juce::Image& image, juce::Colour colour, int tolerance)
{
    return find_pixels(image, [&](juce::Colour pixel, int, int) { return is_near(pixel, colour, tolerance); });
}
} // namespace

juce::Image render(int width, int height, const std::function<void(juce::Graphics&)>& paint)
{
    // The software type keeps the pixels in ordinary memory instead of a platform's native image,
    // and `true` clears them to transparent.
    juce::Image image(juce::Image::ARGB, std::max(1, width), std::max(1, height), true, juce::SoftwareImageType());
    juce::Graphics g(image);
    paint(g);
    return image;
}

juce::Image render(juce::Component& component)
{
    // `false` means that the component's own alpha is not ignored.
    return render(component.getWidth(), component.getHeight(),
                  [&](juce::Graphics& g) { component.paintEntireComponent(g, false); });
}

juce::Colour colour_named(const juce::String& name)
{
    return NamedColour(name).get();
}

bool is_near(juce::Colour a, juce::Colour b, int tolerance)
{
    // The channels widen to int before the subtraction, so a difference may be negative. The
    // largest one decides: 1, 0, 2 and 3 fail a tolerance of 2.
    return std::max({ std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                      std::abs(a.getBlue() - b.getBlue()), std::abs(a.getAlpha() - b.getAlpha()) })
           <= tolerance;
}

int count_pixels(const juce::Image& image, juce::Colour colour, int tolerance)
{
    return find_colour(image, colour, tolerance).count;
}

juce::Rectangle<int> bounds_of(const juce::Image& image, juce::Colour colour, int tolerance)
{
    return find_colour(image, colour, tolerance).bounds;
}

juce::Rectangle<int> painted_bounds(const juce::Image& image)
{
    // Even an alpha of 1 counts as painted.
    return find_pixels(image, [](juce::Colour pixel, int, int) { return !pixel.isTransparent(); }).bounds;
}

bool same_pixels(const juce::Image& a, const juce::Image& b, int tolerance)
{
    const auto differs = [&](juce::Colour pixel, int x, int y)
    { return !is_near(pixel, b.getPixelAt(x, y), tolerance); };
    // The sizes are compared first, so images of different size are unequal without a scan, and
    // `b` is not read outside its bounds.
    return a.getBounds() == b.getBounds() && find_pixels(a, differs).count == 0;
}

bool save_png(const juce::Image& image, const juce::File& file)
{
    // Encoding into memory first leaves an existing file untouched when the encoding fails.
    juce::MemoryOutputStream png;
    return juce::PNGImageFormat().writeImageToStream(image, png)
           && file.replaceWithData(png.getData(), png.getDataSize());
}
} // namespace zelk::test
