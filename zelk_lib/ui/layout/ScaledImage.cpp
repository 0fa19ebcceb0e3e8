/*
 * Keeps a source picture and a fitted copy, and resamples from the source each time, so that
 * losses do not add up over repeated resizing.
 */
#include "zelk_lib/ui/layout/ScaledImage.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/ui/layout/ImageResampling.h"

#include <algorithm>
#include <cstdint>

namespace zelk
{
namespace
{
/// In whole numbers, so that the limiting side always meets the box: a float scale leaves it a pixel short at times.
juce::Rectangle<int> fitted_bounds(const juce::Image& image, int box_width, int box_height)
{
    const std::int64_t width = image.getWidth();
    const std::int64_t height = image.getHeight();
    const auto within = [](std::int64_t length, int limit)
    { return static_cast<int>(std::clamp<std::int64_t>(length, 1, limit)); };

    // Each side is derived from the other side's limit, then clamped. A picture of 400 by 300 in a
    // box of 100 by 100 gives 133, cut to 100, and 75. The clamp needs limits of at least 1, which
    // `fit_to` ensures.
    return { within(box_height * width / height, box_width), within(box_width * height / width, box_height) };
}
} // namespace

ScaledImage::ScaledImage(const juce::String& image_name) : ScaledImage(get_binary_image(image_name)) {}

ScaledImage::ScaledImage(const juce::Image& image, Quality quality) : _source(image), _scaled(image), _quality(quality)
{
}

void ScaledImage::fit_to(int width, int height)
{
    if (!is_valid() || width <= 0 || height <= 0)
        return;

    const auto fitted = fitted_bounds(_source, width, height);
    if (fitted == _scaled.getBounds())
        return;

    const auto resample = _quality == Quality::high ? resample_lanczos : resample_stepwise;
    _scaled = resample(_source, fitted.getWidth(), fitted.getHeight());
}
} // namespace zelk
