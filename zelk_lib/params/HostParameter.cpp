/*
 * Bridges a host parameter and the value's signals. Changes made on the message thread are emitted
 * at once through the listener callback; those from other threads can only set a flag, which
 * `announce_pending_change` later turns into one signal with the value current by then.
 */
#include "zelk_lib/params/HostParameter.h"

#include "zelk_lib/core/MessageThread.h"

#include <utility>

namespace zelk
{
HostParameter::HostParameter(juce::AudioParameterFloat& param, int decimals, bool forward_any_thread)
    : _param { param },
      _forward_any_thread { forward_any_thread }
{
    desc_id = param.paramID;
    instance_id = param.paramID;
    undo_name = "Change Param " + param.name;
    set_default_conversion_methods(decimals);
    _param.addListener(this);
}

HostParameter::~HostParameter()
{
    disconnect();
}

void HostParameter::disconnect()
{
    // The exchange makes a second call do nothing, so the destructor leaves `_param` alone after
    // an earlier disconnect.
    if (std::exchange(_connected, false))
        _param.removeListener(this);
}

float HostParameter::get_default01() const noexcept
{
    return static_cast<const juce::AudioProcessorParameter&>(_param).getDefaultValue();
}

void HostParameter::set_value01(float value01)
{
    _param.setValueNotifyingHost(value01);

    // With forwarding on, the listener callback has set the flag already.
    if (!_forward_any_thread && !on_message_thread())
        _change_pending = true;
}

void HostParameter::announce_pending_change()
{
    // Cleared before the value is read, so a change arriving in between raises the flag again and
    // is not lost.
    if (_change_pending.exchange(false))
        _on_value01_changed.emit(get_value01());
}

void HostParameter::parameterValueChanged(int, float value01)
{
    if (on_message_thread())
        _on_value01_changed.emit(value01);
    else if (_forward_any_thread)
        _change_pending = true;
}

void HostParameter::parameterGestureChanged(int, bool starting)
{
    if (on_message_thread())
        _on_gesture_changed.emit(starting);
}
} // namespace zelk
