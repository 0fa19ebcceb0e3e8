#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// The picture at another size, in the same pixel format, through a three-lobed Lanczos filter. Colours are weighed by
/// their opacity, so transparent surroundings leave no fringe. No picture, or an unknown format, gives no picture.
[[nodiscard]] juce::Image resample_lanczos(const juce::Image& source, int width, int height);

/// The picture at another size through the framework's rescaling, which looks at neighbouring pixels only and is
/// therefore never asked for more than a factor of two at once.
[[nodiscard]] juce::Image resample_stepwise(const juce::Image& source, int width, int height);
} // namespace zelk
