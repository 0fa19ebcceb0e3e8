/*
 * Adds toggling and a border to the image button, whose own painting runs first, so that the
 * border lies on top.
 */
#include "zelk_lib/ui/widgets/ImageToggleButton.h"

#include "zelk_lib/ui/widgets/ButtonDrawing.h"

namespace zelk
{
ImageToggleButton::ImageToggleButton(EditorContext& editor, const juce::Image& image, const juce::Image& on_image,
                                     ButtonOpacities opacities)
    : ImageActionButton(editor, image, on_image, opacities)
{
    add_float_param("border_strength", _border_strength);

    setClickingTogglesState(true);
    setTriggeredOnMouseDown(true);
}

void ImageToggleButton::paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed)
{
    ImageActionButton::paintButton(g, is_hovered, is_pressed);

    if (_border_strength > 0.0f)
    {
        // Asks for the same tint as the image, so the border follows toggling and hovering too; at
        // strength 0 it is left out.
        g.setColour(overlay_colour());
        draw_button_border(g, getLocalBounds(), _border_strength);
    }
}
} // namespace zelk
