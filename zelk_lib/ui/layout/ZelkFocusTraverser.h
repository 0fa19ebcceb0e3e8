#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Moves the focus in the order in which children were added, which is that of the layout text, wherever they lie on
/// the screen. A focus container is one stop; stepping past either end wraps around.
class ZelkFocusTraverser : public juce::ComponentTraverser
{
public:
    juce::Component* getDefaultComponent(juce::Component* parent) override;
    juce::Component* getNextComponent(juce::Component* current) override;
    juce::Component* getPreviousComponent(juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents(juce::Component* parent) override;

private:
    juce::Component* _step(juce::Component* current, int direction);
};
} // namespace zelk
