#include "zelk_lib/ui/widgets/HostFrameFocus.h"

#include "zelk_lib/platform/WindowFocus.h"

namespace zelk
{
void HostFrameFocus::gained(juce::Component& field)
{
    auto* window = field.getPeer();
    if (_noting || window == nullptr || window->getLastFocusedSubcomponent() == &field
        || !field.hasKeyboardFocus(false))
        return;

    // The window notes the component that has the focus when it loses it, and gives it back the focus at once.
    const juce::ScopedValueSetter<bool> noting { _noting, true };
    window->handleFocusLoss();
    window->handleFocusGain();
}

bool HostFrameFocus::keeps_focus(juce::Component& field, juce::Component::FocusChangeType cause)
{
    if (_noting)
        return true;

    // A window that loses the system's focus drops the framework's focus with this cause, and leaves none behind;
    // any other loss gives the focus to another component, or gives it away on purpose.
    if (cause != juce::Component::focusChangedByMouseClick
        || juce::Component::getCurrentlyFocusedComponent() != nullptr)
        return false;

    auto* window = field.getPeer();
    if (window == nullptr || window->getLastFocusedSubcomponent() != &field
        || !platform::focus_is_elsewhere_in_frame(window->getNativeHandle()))
        return false;

    // The window brings back the component that it has just noted: this field.
    window->handleFocusGain();
    return field.hasKeyboardFocus(false);
}
} // namespace zelk
