#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A diagonal cross that clears or removes something; its owner listens to its mouse-down and shows whether there is
/// anything to clear by renaming "cross_clr". Layout type "Cross".
class CrossWidget : public juce::Component, public Layoutable
{
public:
    explicit CrossWidget(EditorContext& editor);

    void paint(juce::Graphics& g) override;

    /// The cross's square, whose size is "cross_size" of the largest square in the widget.
    [[nodiscard]] juce::Rectangle<float> get_cross_bounds() const;

private:
    NamedColour _cross_clr { "remove_cross_active" };
    float _cross_size = 0.5f; ///< of the widget's largest square
    float _line_w = 0.12f;    ///< of the cross's size
};
} // namespace zelk
