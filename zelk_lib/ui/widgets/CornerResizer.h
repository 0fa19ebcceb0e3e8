#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// The grip in the editor's corner. It only draws: the dragging is done by the editor's own, invisible corner.
class CornerResizer : public juce::Component, public Layoutable
{
public:
    explicit CornerResizer(EditorContext& editor);

    void paint(juce::Graphics& g) override;

private:
    float _line_thickness = 1.0f; ///< As a share of the grip's size.
    NamedColour _light_clr { "resize_grab_light" };
    NamedColour _dark_clr { "resize_grab_dark" };
};
} // namespace zelk
