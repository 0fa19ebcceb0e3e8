/*
 * Checks ScaledImage by scaling small synthetic pictures and reading sizes, formats and pixels
 * back. plain_image() makes a one-coloured source, fitted() sends a source through a fresh
 * ScaledImage, and for_each_pixel() hands the pixels of a result to a check. The reuse test keeps
 * one ScaledImage instead, since it is about what a second fit_to() does.
 */
#include "zelk_lib/ui/layout/ScaledImage.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
constexpr ScaledImage::Quality qualities[] = { ScaledImage::Quality::high, ScaledImage::Quality::stepwise };

juce::Image plain_image(int width, int height, juce::Image::PixelFormat format = juce::Image::ARGB)
{
    juce::Image image(format, width, height, true);
    image.clear(image.getBounds(), juce::Colours::orange);
    return image;
}

juce::Image fitted(const juce::Image& source, int width, int height, ScaledImage::Quality quality)
{
    ScaledImage image(source, quality);
    image.fit_to(width, height);
    return image.scaled();
}

template <typename Check>
void for_each_pixel(const juce::Image& image, Check check)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            check(image.getPixelAt(x, y));
}
} // namespace

// The smaller ratio sets the scale: 100 by 50 into 40 by 40 gives min(0.4, 0.8) and so 40 by 20. A
// side that would vanish stays at 1, as 100 by 2 in a box of 10 would be 0.2 high, and a box with
// a zero side leaves the source at its own size.
TEST(ScaledImage, FitsIntoTheBoxAndKeepsProportions)
{
    const struct
    {
        juce::Point<int> source, box, expected;
    } cases[] = {
        { { 100, 50 }, { 40, 40 }, { 40, 20 } },   { { 100, 50 }, { 20, 1000 }, { 20, 10 } },
        { { 10, 10 }, { 1, 1 }, { 1, 1 } },        { { 10, 10 }, { 90, 95 }, { 90, 90 } },
        { { 100, 2 }, { 10, 10 }, { 10, 1 } },     { { 10, 10 }, { 0, 40 }, { 10, 10 } },
        { { 2086, 8 }, { 297, 297 }, { 297, 1 } },
    };
    for (const auto quality : qualities)
        for (const auto& [source, box, expected] : cases)
        {
            const auto image = fitted(plain_image(source.x, source.y), box.x, box.y, quality);
            EXPECT_EQ(image.getBounds().getBottomRight().toString(), expected.toString()) << box.toString();
        }

    EXPECT_FALSE(fitted({}, 40, 40, ScaledImage::Quality::high).isValid());
}

TEST(ScaledImage, NeverResamplesForASizeItAlreadyHas)
{
    ScaledImage image(plain_image(100, 50));
    image.fit_to(40, 40);
    const juce::Image first = image.scaled();

    image.fit_to(40, 40);
    // The box differs but the ratio stays min(0.4, 6), so the size is again 40 by 20. The
    // comparison below holds for shared pixel data, not for equal pixels.
    image.fit_to(40, 300);

    EXPECT_TRUE(image.scaled() == first);
}

TEST(ScaledImage, KeepsTheFormatAndColourOfAPlainPicture)
{
    for (const auto format : { juce::Image::ARGB, juce::Image::RGB, juce::Image::SingleChannel })
        for (const int size : { 7, 50 })
        {
            const auto source = plain_image(23, 23, format);
            const auto image = fitted(source, size, size, ScaledImage::Quality::high);

            EXPECT_EQ(image.getFormat(), format);
            for_each_pixel(image, [&](juce::Colour pixel) { ASSERT_TRUE(pixel == source.getPixelAt(0, 0)); });
        }
}

TEST(ScaledImage, StripesTooFineForTheCopyBecomeAnEvenGrey)
{
    juce::Image stripes(juce::Image::RGB, 400, 400, true);
    for (int x = 0; x < stripes.getWidth(); x += 2)
        stripes.clear({ x, 0, 1, stripes.getHeight() }, juce::Colours::white);

    // Black and white columns in equal number average 127.5. The outer 2 pixels, next to the edge,
    // are cut off.
    for (const auto quality : qualities)
        for_each_pixel(fitted(stripes, 37, 37, quality).getClippedImage({ 2, 2, 33, 33 }),
                       [](juce::Colour pixel) { ASSERT_NEAR(pixel.getGreen(), 128, 3); });
}

TEST(ScaledImage, AShapeStaysInPlaceAndGetsNoFringe)
{
    const juce::Colour colour(0xffc08040);
    juce::Image source(juce::Image::ARGB, 90, 90, true);
    source.clear(source.getBounds().reduced(25), colour);

    for (const int size : { 20, 200 })
    {
        const auto image = fitted(source, size, size, ScaledImage::Quality::high);
        for (int i = 0; i < size; ++i)
        {
            const auto pixel = image.getPixelAt(i, size / 2);
            // The column is read from the bottom up, so an equal shift to the right and down shows
            // as a difference instead of cancelling out.
            EXPECT_NEAR(pixel.getAlpha(), image.getPixelAt(size / 2, size - 1 - i).getAlpha(), 1);
            // ARGB pixels are stored premultiplied: at an alpha of 64 one step of red is 255 / 64,
            // about the tolerance of 4, and fainter pixels are coarser still.
            if (pixel.getAlpha() >= 64)
            {
                EXPECT_NEAR(pixel.getRed(), colour.getRed(), 4) << "at " << i << " of " << size;
            }
        }
        EXPECT_TRUE(image.getPixelAt(0, 0).isTransparent());
        EXPECT_TRUE(image.getPixelAt(size / 2, size / 2).isOpaque());
    }
}
} // namespace zelk
