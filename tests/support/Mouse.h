#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk::test
{
/// A mouse over one component, which needs no window. Events reach the component, then the ComponentObservers of
/// it and of its parents; a handler may delete the component.
/// Positions are in the component's coordinates.
class Mouse
{
public:
    static constexpr int left = juce::ModifierKeys::leftButtonModifier;
    static constexpr int right = juce::ModifierKeys::rightButtonModifier;

    /// Starts at the centre of `target`.
    explicit Mouse(juce::Component& target);
    ~Mouse();

    Mouse& enter();
    Mouse& exit();
    Mouse& move_to(juce::Point<float> position);

    /// `modifiers` are the flags of juce::ModifierKeys: a button, and any keys.
    Mouse& press(int modifiers = left);
    Mouse& drag_by(float dx, float dy);
    Mouse& release();

    Mouse& click(int modifiers = left) { return press(modifiers).release(); }
    Mouse& double_click();
    Mouse& wheel(float delta_y);

    /// The mouse as it is now, for handing to any other listener.
    [[nodiscard]] juce::MouseEvent event() const;

private:
    using Handler = void (juce::MouseListener::*)(const juce::MouseEvent&);

    void _send(Handler handler);

    juce::Component::SafePointer<juce::Component> _target;
    juce::Point<float> _position, _press_position;
    juce::ModifierKeys _modifiers;
    int _clicks = 1;
    bool _dragged = false;
};
} // namespace zelk::test
