#include "zelk_lib/ui/widgets/TextLabelAccessibilityHandler.h"

#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
namespace
{
class LabelValueInterface : public juce::AccessibilityTextValueInterface
{
public:
    explicit LabelValueInterface(const TextLabel& label) : _label(label) {}

    [[nodiscard]] bool isReadOnly() const override { return true; }
    [[nodiscard]] juce::String getCurrentValueAsString() const override { return _label.getText(); }
    void setValueAsString(const juce::String&) override {}

private:
    const TextLabel& _label;
};

juce::AccessibilityActions actions_of(TextLabel& label)
{
    juce::AccessibilityActions actions;

    if (label.isEditable())
        actions.addAction(juce::AccessibilityActionType::press, [&label] { label.showEditor(); });
    else
        actions.addAction(juce::AccessibilityActionType::showMenu,
                          [&label] { label.observer._on_right_mouse_down.emit(); });

    return actions;
}
} // namespace

TextLabelAccessibilityHandler::TextLabelAccessibilityHandler(TextLabel& label)
    : juce::AccessibilityHandler(
        label, label.isEditable() ? juce::AccessibilityRole::editableText : juce::AccessibilityRole::label,
        actions_of(label), Interfaces(std::make_unique<LabelValueInterface>(label))),
      _label(label)
{
}

juce::String TextLabelAccessibilityHandler::getTitle() const
{
    return _label.getText();
}

juce::String TextLabelAccessibilityHandler::getHelp() const
{
    return _label.get_tooltip();
}

juce::AccessibleState TextLabelAccessibilityHandler::getCurrentState() const
{
    // A state without "focusable" lets the focus pass through to the open editor.
    return _label.isBeingEdited() ? juce::AccessibleState() : juce::AccessibilityHandler::getCurrentState();
}
} // namespace zelk
