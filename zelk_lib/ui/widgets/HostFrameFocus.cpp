#include "zelk_lib/ui/widgets/HostFrameFocus.h"

#include "zelk_lib/platform/WindowFocus.h"

namespace zelk
{
namespace
{
/// The property of the top-level component that holds the host's window to give the focus back to.
const juce::Identifier host_window_property { "zelk_host_focus_window" };
} // namespace

bool HostFrameFocus::takes_keys(const juce::Component* component)
{
    const auto* field = dynamic_cast<const juce::TextEditor*>(component);
    return field != nullptr && !field->isReadOnly() && field->isEnabled();
}

void HostFrameFocus::note_host_window(juce::Component& component)
{
    if (auto* window = component.getPeer())
        _note_focus_outside(*window);
}

bool HostFrameFocus::_note_focus_outside(juce::ComponentPeer& window)
{
    const auto host = platform::focus_outside(window.getNativeHandle());
    if (host != 0)
        window.getComponent().getProperties().set(host_window_property, static_cast<juce::int64>(host));
    return host != 0;
}

void HostFrameFocus::give_back(juce::Component& top_level)
{
    auto* window = top_level.getPeer();
    if (window == nullptr)
        return;

    const auto& properties = top_level.getProperties();
    if (_note_focus_outside(*window) || !properties.contains(host_window_property))
        return;

    const auto host = static_cast<juce::int64>(properties[host_window_property]);
    platform::give_focus_back(static_cast<std::uintptr_t>(host), window->getNativeHandle());
}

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
    if (window == nullptr || window->getLastFocusedSubcomponent() != &field || !window->getComponent().isMouseOver(true)
        || !platform::focus_is_elsewhere_in_frame(window->getNativeHandle()))
        return false;

    // The window brings back the component that it has just noted: this field.
    window->handleFocusGain();
    return field.hasKeyboardFocus(false);
}
} // namespace zelk
