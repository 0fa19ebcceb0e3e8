#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Places its children along an arc, each as wide as its weight "W" says. Layout type "ArcLayout".
class ArcLayout : public juce::Component, public Layoutable
{
public:
    explicit ArcLayout(EditorContext& editor);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    /// `share` runs from 0 at the arc's start to 1 at its end.
    [[nodiscard]] juce::Point<float> _point_on_arc(float share) const;

    NamedColour _back_clr { "invisible" };

    /// The circle's centre, from the layout's middle, in widths and heights.
    float _cx = 0.0f;
    float _cy = 2.0f;

    /// The arc's ends, in turns, clockwise from the top.
    float _phi1 = -0.2f;
    float _phi2 = 0.2f;

    float _rad = 1.0f;   ///< The radius, as a multiple of the centre's vertical offset.
    float _scale = 0.9f; ///< The size of a child, relative to its share.
};
} // namespace zelk
