/*
 * Listens to a component and its children and re-emits their events as signals and properties. A
 * handler may destroy the component and this observer with it, so each further step of an event
 * first checks that the component is still there. The button noted at the press decides which
 * signals the release sends.
 */
#include "zelk_lib/ui/layout/ComponentObserver.h"

#include "zelk_lib/core/EmitGuard.h"

namespace zelk
{
namespace
{
/// Emits, and tells whether the observer is still there afterwards.
template <typename... Args>
bool survives(EmitGuard& guard, Signal<Args...>& signal, std::type_identity_t<Args>... args)
{
    // The signal alone determines `Args`; the values are converted to match.
    return guard.emit_checked(signal, args...) == BailoutState::no_bailout;
}
} // namespace

ComponentObserver::ComponentObserver(juce::Component& observed) : _observed(observed)
{
    _observed.addComponentListener(this);
    // `true` includes the events of nested children.
    _observed.addMouseListener(this, true);
}

ComponentObserver::~ComponentObserver()
{
    _observed.removeMouseListener(this);
    _observed.removeComponentListener(this);
}

void ComponentObserver::mouseEnter(const juce::MouseEvent&)
{
    if (_survives_setting(is_mouse_over, true))
        _on_mouse_over_changed.emit(true);
}

void ComponentObserver::mouseExit(const juce::MouseEvent&)
{
    if (_survives_setting(is_mouse_over, false))
        _on_mouse_over_changed.emit(false);
}

void ComponentObserver::mouseDown(const juce::MouseEvent& event)
{
    _right_button_pressed = event.mods.isRightButtonDown();
    // Chosen before any handler runs.
    auto& of_button = _right_button_pressed ? _on_right_mouse_down : _on_left_mouse_down;

    EmitGuard guard(&_observed);
    // The && chain stops at the first signal whose handler deletes the component, so no member is
    // touched after that. `is_mouse_down` is set last: handlers of these signals run before it
    // changes.
    if (survives(guard, _on_mouse_down) && survives(guard, of_button) && survives(guard, mouse_down, event))
        is_mouse_down.set(true);
}

void ComponentObserver::mouseDrag(const juce::MouseEvent& event)
{
    EmitGuard guard(&_observed);
    if (survives(guard, mouse_drag, event))
        _on_mouse_drag.emit();
}

void ComponentObserver::mouseUp(const juce::MouseEvent& event)
{
    EmitGuard guard(&_observed);
    // `is_mouse_down` is cleared only after the two general release signals, and before those of
    // the button.
    if (!survives(guard, mouse_up, event) || !survives(guard, _on_mouse_up) || !_survives_setting(is_mouse_down, false))
        return;

    // Read only once the checks above have shown that the observer still exists. The last emission
    // in each branch needs no check, as nothing follows it.
    if (_right_button_pressed)
        _on_right_mouse_up.emit();
    else if (survives(guard, _on_left_mouse_up) && event.getDistanceFromDragStart() == 0)
        _on_left_mouse_up_without_dragging.emit();
}

void ComponentObserver::componentVisibilityChanged(juce::Component&)
{
    _on_visibility_changed.emit(_observed.isVisible());
}

void ComponentObserver::componentParentHierarchyChanged(juce::Component&)
{
    _on_parent_changed.emit(_observed.getParentComponent());
}

void ComponentObserver::componentEnablementChanged(juce::Component&)
{
    _on_enablement_changed.emit(_observed.isEnabled());
}

bool ComponentObserver::_survives_setting(SharedProperty<bool>& property, bool value)
{
    // The pointer is on the stack and turns null when the component is deleted, so the result can
    // be told without touching this object.
    const juce::Component::SafePointer observed(&_observed);
    property.set(value);
    return observed != nullptr;
}
} // namespace zelk
