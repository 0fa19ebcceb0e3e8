#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Moves the focus in the order in which children were added, which is that of the layout text, wherever they lie on
/// the screen. A focus container is one stop; stepping past either end wraps around.
class ZelkFocusTraverser : public juce::ComponentTraverser
{
public:
    /// For the keyboard, which cannot reach what is hidden or disabled, such components are no stops.
    explicit ZelkFocusTraverser(bool for_keyboard = false) : _for_keyboard(for_keyboard) {}

    juce::Component* getDefaultComponent(juce::Component* parent) override;
    juce::Component* getNextComponent(juce::Component* current) override;
    juce::Component* getPreviousComponent(juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents(juce::Component* parent) override;

private:
    juce::Component* _step(juce::Component* current, int direction);

    bool _for_keyboard;
};
} // namespace zelk
