/*
 * Scales each child's fractional hints by the layout's current size and places it in whole pixels.
 */
#include "zelk_lib/ui/layout/FixedPosLayout.h"

namespace zelk
{
void FixedPosLayout::resized()
{
    constexpr float centred = -1.0f;
    const auto size = getLocalBounds().toFloat();

    for (auto* child : get_laid_out_children())
    {
        const auto& place = child->hints;
        const float width = place.W * size.getWidth();
        // An X of exactly -1 centres the child: 200 pixels wide with W 0.5 gives x = 50. Y has no
        // such value.
        const float x = place.X == centred ? (size.getWidth() - width) * 0.5f : place.X * size.getWidth();

        set_layout_bounds(child->component(),
                          { truncate_to_pixels(x), truncate_to_pixels(place.Y * size.getHeight()),
                            truncate_to_pixels(width), truncate_to_pixels(place.H * size.getHeight()) });
    }
}
} // namespace zelk
