/*
 * Builds mouse events by hand and calls the handlers directly, with no window or system input
 * involved. The position, buttons, click count and drag flag persist between calls and go into
 * each event, so a gesture is a press, any drags and a release in that order. Handlers may delete
 * components, so the pointers are checked again after each call.
 */
#include "tests/support/Mouse.h"

#include "zelk_lib/ui/layout/Layoutable.h"

namespace zelk::test
{
Mouse::Mouse(juce::Component& target) : _target(&target), _position(target.getLocalBounds().toFloat().getCentre()) {}

Mouse::~Mouse()
{
    // These modifiers are global to the process; a test that ends in mid-press would leave its
    // button down for the next one.
    juce::ModifierKeys::currentModifiers = {};
}

Mouse& Mouse::enter()
{
    _send(&juce::MouseListener::mouseEnter);
    return *this;
}

Mouse& Mouse::exit()
{
    _send(&juce::MouseListener::mouseExit);
    return *this;
}

Mouse& Mouse::move_to(juce::Point<float> position)
{
    _position = position;
    _send(&juce::MouseListener::mouseMove);
    return *this;
}

Mouse& Mouse::press(int modifiers)
{
    _modifiers = modifiers;
    _press_position = _position;
    _dragged = false;
    // Handlers may ask for the global modifiers instead of reading the event, so both must agree.
    juce::ModifierKeys::currentModifiers = _modifiers;
    _send(&juce::MouseListener::mouseDown);
    return *this;
}

Mouse& Mouse::drag_by(float dx, float dy)
{
    // The press position stays put, so drags add up: by 3 and then by 4 is 7 from the start.
    _position += { dx, dy };
    _dragged = true;
    _send(&juce::MouseListener::mouseDrag);
    return *this;
}

Mouse& Mouse::release()
{
    // The event still names the button that was released.
    juce::ModifierKeys::currentModifiers = {};
    _send(&juce::MouseListener::mouseUp);
    _modifiers = {};
    return *this;
}

Mouse& Mouse::double_click()
{
    click();
    // The second press, its release and the double-click event all carry a click count of 2; the
    // count returns to its old value on leaving.
    const juce::ScopedValueSetter second_click(_clicks, 2);
    click();
    _send(&juce::MouseListener::mouseDoubleClick);
    return *this;
}

Mouse& Mouse::wheel(float delta_y)
{
    // Wheel handlers take an extra argument and do not fit `Handler`, so this bypasses `_send` and
    // its walk over the observers.
    if (_target != nullptr)
        _target->mouseWheelMove(event(), { 0.0f, delta_y, false, false, false });
    return *this;
}

juce::MouseEvent Mouse::event() const
{
    // A slider drops a wheel event that carries the time of the one before.
    static auto time = juce::Time::getCurrentTime();
    // The clock is shared by all mice and moves on by 1 ms per event, however fast the test runs.
    time += juce::RelativeTime::milliseconds(1);

    using Source = juce::MouseInputSource;
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), _position, _modifiers,
                            Source::defaultPressure, Source::defaultOrientation, Source::defaultRotation,
                            Source::defaultTiltX, Source::defaultTiltY, _target, _target, time, _press_position, time,
                            _clicks, _dragged);
}

void Mouse::_send(Handler handler)
{
    if (_target != nullptr)
        (_target.getComponent()->*handler)(event());

    // `listening` is a safe pointer too and turns null if its component is deleted. The walk also
    // ends once the target is gone, even if parents remain.
    for (auto listening = _target; _target != nullptr && listening != nullptr;)
    {
        if (auto* layoutable = Layoutable::of(listening))
            (layoutable->observer.*handler)(event());

        // The observer just called may have deleted this component.
        if (listening != nullptr)
            listening = listening->getParentComponent();
    }
}
} // namespace zelk::test
