#pragma once

#include "zelk_lib/core/Signal.h"

namespace zelk
{
/// A value that announces its changes: first `_on_change` with the new value, then `_on_change_trigger`.
/// Message thread only.
template <typename T>
class Property : public virtual Receiver
{
public:
    Property(const juce::String& name, T initial_value)
        : _on_change(_signal_name(name, "_on_change")),
          _on_change_trigger { _signal_name(name, "_on_change_trigger") },
          _value { std::move(initial_value) }
    {
    }

    ~Property() override { _unlink_all(); }

    [[nodiscard]] const T& get() const noexcept { return _value; }

    /// Does nothing for a value that is exactly the current one.
    void set(T new_value)
    {
        if (new_value == _value)
            return;

        _value = std::move(new_value);
        if (_on_change.emit(_value) == BailoutState::no_bailout)
            _on_change_trigger.emit();
    }

    Signal<T> _on_change;
    Signal<> _on_change_trigger;

private:
    static juce::String _signal_name(const juce::String& name, const char* signal)
    {
        return name.isEmpty() ? juce::String() : "Property " + name + ": " + signal;
    }

    T _value;
};
} // namespace zelk
