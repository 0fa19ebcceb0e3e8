#pragma once

#include "zelk_lib/core/SharedProperty.h"
#include "zelk_lib/core/Signal.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Turns what happens to one component, and the mouse events of its children, into signals. A handler may delete the
/// component: the remaining signals of that event are then dropped. Message thread only.
class ComponentObserver : private juce::ComponentListener, public juce::MouseListener
{
public:
    /// `observed` must outlive the observer.
    explicit ComponentObserver(juce::Component& observed);
    ~ComponentObserver() override;

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;

    Signal<bool> _on_visibility_changed { "ComponentObserver::_on_visibility_changed" };
    Signal<bool> _on_enablement_changed { "ComponentObserver::_on_enablement_changed" };
    Signal<juce::Component*> _on_parent_changed { "ComponentObserver::_on_parent_changed" };
    Signal<bool> _on_mouse_over_changed { "ComponentObserver::_on_mouse_over_changed" };

    // A press, in the order of emission. "Left" is any button but the right one.
    Signal<> _on_mouse_down { "ComponentObserver::_on_mouse_down" };
    Signal<> _on_left_mouse_down { "ComponentObserver::_on_left_mouse_down" };
    Signal<> _on_right_mouse_down { "ComponentObserver::_on_right_mouse_down" };
    Signal<const juce::MouseEvent&> mouse_down { "ComponentObserver::mouse_down" };

    // A drag.
    Signal<const juce::MouseEvent&> mouse_drag { "ComponentObserver::mouse_drag" };
    Signal<> _on_mouse_drag { "ComponentObserver::_on_mouse_drag" };

    // A release.
    Signal<const juce::MouseEvent&> mouse_up { "ComponentObserver::mouse_up" };
    Signal<> _on_mouse_up { "ComponentObserver::_on_mouse_up" };
    Signal<> _on_right_mouse_up { "ComponentObserver::_on_right_mouse_up" };
    Signal<> _on_left_mouse_up { "ComponentObserver::_on_left_mouse_up" };
    Signal<> _on_left_mouse_up_without_dragging { "ComponentObserver::_on_left_mouse_up_without_dragging" };

    SharedProperty<bool> is_mouse_over { {}, false };
    SharedProperty<bool> is_mouse_down { {}, false };

private:
    void componentVisibilityChanged(juce::Component&) override;
    void componentParentHierarchyChanged(juce::Component&) override;
    void componentEnablementChanged(juce::Component&) override;

    /// False when a handler of the change has deleted the component.
    bool _survives_setting(SharedProperty<bool>& property, bool value);

    juce::Component& _observed;
    bool _right_button_pressed = false;
};
} // namespace zelk
