/*
 * Turns fractional margins into whole pixels and keeps extreme numbers within range.
 */
#include "zelk_lib/ui/layout/SizeHints.h"

#include <algorithm>
#include <cmath>

namespace zelk
{
juce::Rectangle<int> SizeHints::inside_margins(juce::Rectangle<int> area) const
{
    const auto size = area.toFloat();
    // With L at 0.25 and the other margins at 0, a width of 200 gives 50.
    const int left = truncate_to_pixels((L + S + A) * size.getWidth());
    const int right = truncate_to_pixels((R + S + A) * size.getWidth());
    const int top = truncate_to_pixels((T + V + A) * size.getHeight());
    const int bottom = truncate_to_pixels((B + V + A) * size.getHeight());

    // The inner limit stops an oversized left or top margin from eating into the room that a
    // negative opposite margin adds.
    return { area.getX() + left, area.getY() + top, std::max(0, std::max(0, area.getWidth() - left) - right),
             std::max(0, std::max(0, area.getHeight() - top) - bottom) };
}

int truncate_to_pixels(double length) noexcept
{
    // Far beyond any screen, yet small enough for sums of lengths to fit an int.
    constexpr double limit = 1 << 20;
    // NaN would pass through the clamp, and converting it to int is undefined.
    return std::isnan(length) ? 0 : static_cast<int>(std::clamp(length, -limit, limit));
}
} // namespace zelk
