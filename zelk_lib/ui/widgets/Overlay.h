#pragma once

#include "zelk_lib/ui/layout/LinearLayout.h"

namespace zelk
{
/// A vertical layout that lies as a coloured band over another component, until it is clicked.
class Overlay : public V_Layout
{
public:
    /// The band leaves the shares `top` and `bottom` of the target's height free. The target must outlive it.
    Overlay(EditorContext& editor, juce::Component& target, const juce::String& colour_name, float top, float bottom);

    /// Adds the band to the target, and takes it off again. The target never owns it.
    void open();
    void close();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    juce::Component& _target;
    float _top;
    float _bottom;
};
} // namespace zelk
