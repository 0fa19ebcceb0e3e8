#pragma once

#include "zelk_lib/ui/widgets/ImageActionButton.h"

namespace zelk
{
/// A switch between two bitmaps, with an optional border in its tint. Toggles as the mouse goes down.
class ImageToggleButton : public ImageActionButton
{
public:
    ImageToggleButton(EditorContext& editor, const juce::Image& image, const juce::Image& on_image,
                      ButtonOpacities opacities = {});

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;

private:
    float _border_strength = 0.0f;
};
} // namespace zelk
