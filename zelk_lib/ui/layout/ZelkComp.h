#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A component whose children take the focus in the order of the layout text: the focus of screen readers and the
/// keyboard focus alike, though the keyboard skips what it cannot reach.
class ZelkComp : public juce::Component
{
public:
    std::unique_ptr<juce::ComponentTraverser> createFocusTraverser() override;
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
};
} // namespace zelk
