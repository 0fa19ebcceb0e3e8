/*
 * Lays itself over the target as a child and follows its size until a click removes it.
 */
#include "zelk_lib/ui/widgets/Overlay.h"

namespace zelk
{
Overlay::Overlay(EditorContext& editor, juce::Component& target, const juce::String& colour_name, float top,
                 float bottom)
    : V_Layout(editor),
      _target(target),
      _top(top),
      _bottom(bottom)
{
    back_clr.name = colour_name;
}

void Overlay::open()
{
    _target.addAndMakeVisible(this);
    // The target may have changed size while the band was closed and got no parentSizeChanged.
    resized();
}

void Overlay::close()
{
    _target.removeChildComponent(this);
}

void Overlay::paint(juce::Graphics& g)
{
    g.fillAll(back_clr.get());
}

void Overlay::resized()
{
    const auto height = static_cast<float>(_target.getHeight());
    const auto top = height * _top;
    const auto bottom = height * (1.0f - _bottom);

    // Shares of 0.1 and 0.3 on a target 200 px high give a band from 20 to 140. Shares that add up
    // to more than 1 give an empty band.
    setBounds(0, juce::roundToInt(std::min(top, bottom)), _target.getWidth(),
              juce::roundToInt(std::max(bottom - top, 0.0f)));
    V_Layout::resized();
}

void Overlay::parentSizeChanged()
{
    resized();
}

void Overlay::mouseDown(const juce::MouseEvent&)
{
    close();
}
} // namespace zelk
