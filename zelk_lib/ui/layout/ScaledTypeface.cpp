/*
 * Forwards to the original typeface and scales what it returns.
 */
#include "zelk_lib/ui/layout/ScaledTypeface.h"

namespace zelk
{
// The base class is initialised first, so it reads `original` before the pointer is moved from.
ScaledTypeface::ScaledTypeface(juce::Typeface::Ptr original, float factor)
    : juce::Typeface(original->getName(), original->getStyle()),
      _original(std::move(original)),
      _factor(factor)
{
}

void ScaledTypeface::getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& offsets)
{
    _original->getGlyphPositions(text, glyphs, offsets);
    // Positions and outlines need the same factor, or the spacing would not match the letters.
    for (float& offset : offsets)
        offset *= _factor;
}

bool ScaledTypeface::getOutlineForGlyph(int glyph, juce::Path& path)
{
    if (!_original->getOutlineForGlyph(glyph, path))
        return false;

    path.applyTransform(juce::AffineTransform::scale(_factor));
    return true;
}
} // namespace zelk
