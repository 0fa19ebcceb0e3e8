#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// Where a component stands in its layout. Weights and fractions, never pixels; the layout text uses the same letters.
struct SizeHints
{
    /// The weight in a row or a column; in a FixedPosLayout the size, as a fraction of the layout's.
    float W = 1.0f, H = 1.0f;

    /// Margins, as fractions of the area offered: left, right, top, bottom.
    float L = 0.0f, R = 0.0f, T = 0.0f, B = 0.0f;

    /// Further margins: both sides, top and bottom, all four.
    float S = 0.0f, V = 0.0f, A = 0.0f;

    /// The position in a FixedPosLayout. An X of -1 centres.
    float X = 0.0f, Y = 0.0f;

    /// What the margins leave of `area`; never of negative size.
    [[nodiscard]] juce::Rectangle<int> inside_margins(juce::Rectangle<int> area) const;
};

/// Cuts a length to whole pixels, towards zero. Safe for whatever number a layout text may hold.
[[nodiscard]] int truncate_to_pixels(double length) noexcept;
} // namespace zelk
