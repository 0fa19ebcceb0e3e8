#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// Another typeface with its letters scaled about the middle of the line, which keeps its height.
class ScaledTypeface : public juce::Typeface
{
public:
    ScaledTypeface(juce::Typeface::Ptr original, float factor);

    float getAscent() const override { return 0.5f + (_original->getAscent() - 0.5f) * _factor; }
    float getDescent() const override { return 1.0f - getAscent(); }
    float getHeightToPointsFactor() const override { return _original->getHeightToPointsFactor() * _factor; }
    float getStringWidth(const juce::String& text) override { return _original->getStringWidth(text) * _factor; }
    void getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& offsets) override;
    bool getOutlineForGlyph(int glyph, juce::Path& path) override;

private:
    juce::Typeface::Ptr _original;
    float _factor;
};
} // namespace zelk
