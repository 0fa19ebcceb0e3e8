/*
 * Links a button and a value in both directions, with a flag that stops a change of the value from
 * returning as a click.
 */
#include "zelk_lib/ui/widgets/ButtonSyncer.h"

#include "zelk_lib/params/FloatValue.h"

namespace zelk
{
namespace
{
constexpr float on_threshold = 0.5f;
}

ButtonSyncer::ButtonSyncer(std::shared_ptr<FloatValue> value, juce::Button& button, ZelkUndoManager* undo_manager)
    : _button(button),
      _syncer(std::move(value), undo_manager)
{
    // Set before either connection exists, so the initial state is not written back to the value.
    _button.setToggleState(_syncer.get_float_value()->get_value01() > on_threshold, juce::sendNotification);
    _syncer._on_float_value_changed.connect(this, &ButtonSyncer::_on_value_changed);
    _button.addListener(this);
}

ButtonSyncer::~ButtonSyncer()
{
    unlink_all();
    _button.removeListener(this);
}

void ButtonSyncer::buttonClicked(juce::Button*)
{
    if (!_updating)
        _syncer.set_value_with_gesture(_button.getToggleState() ? 1.0f : 0.0f);
}

void ButtonSyncer::_on_value_changed(float value)
{
    // Setting the toggle state with a notification also calls buttonClicked(). Without the flag a
    // value of 0.7 would be overwritten with 1; the call has to be synchronous to fall within the
    // flag's scope.
    const juce::ScopedValueSetter updating(_updating, true);
    _button.setToggleState(value > on_threshold, juce::sendNotificationSync);
}
} // namespace zelk
