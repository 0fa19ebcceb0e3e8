#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A component whose children take the focus in the order of the layout text.
class ZelkComp : public juce::Component
{
public:
    std::unique_ptr<juce::ComponentTraverser> createFocusTraverser() override;
};
} // namespace zelk
