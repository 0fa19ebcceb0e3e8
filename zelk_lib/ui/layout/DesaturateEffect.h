#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// Draws a component in grey.
class DesaturateEffect : public juce::ImageEffectFilter
{
public:
    void applyEffect(juce::Image& image, juce::Graphics& g, float /*scale_factor*/, float alpha) override
    {
        image.desaturate();
        g.setOpacity(alpha);
        g.drawImageAt(image, 0, 0);
    }
};
} // namespace zelk
