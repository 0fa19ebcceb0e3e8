#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
class TextLabel;

/// Presents a label to screen readers. An editable label can be pressed; any other offers its context menu.
class TextLabelAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    explicit TextLabelAccessibilityHandler(TextLabel& label);

    [[nodiscard]] juce::String getTitle() const override;
    [[nodiscard]] juce::String getHelp() const override;
    [[nodiscard]] juce::AccessibleState getCurrentState() const override;

private:
    TextLabel& _label;
};
} // namespace zelk
