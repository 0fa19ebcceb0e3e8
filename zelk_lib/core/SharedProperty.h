#pragma once

#include "zelk_lib/core/Property.h"

#include <memory>

namespace zelk
{
/// One owner's view of a `Property` that several owners may share. Every view has signals of its own, and all of
/// them emit when the value is set through any. Message thread only.
template <typename T>
class SharedProperty : public Receiver
{
public:
    SharedProperty(const juce::String& name, T initial_value)
        : _on_change(name.isEmpty() ? juce::String() : "SharedProperty " + name + "::_on_change"),
          _name { name },
          _property { std::make_shared<Property<T>>(name, std::move(initial_value)) }
    {
        _connect();
    }

    ~SharedProperty() override { _unlink_all(); }

    [[nodiscard]] const T& get() const noexcept { return _property->get(); }
    void set(T new_value) { _property->set(std::move(new_value)); }

    /// Becomes a view of the other's value, without a signal. Whoever was connected to this view must connect again.
    void share(const SharedProperty& other)
    {
        _property = other._property;
        _on_change.unlink_all();
        _on_change_trigger.unlink_all();
        unlink_all();
        _connect();
        _on_change.set_debug_name(other._name);
    }

    Signal<T> _on_change;
    Signal<> _on_change_trigger { "Property::_on_change_trigger" };

private:
    void _connect()
    {
        _property->_on_change.connect(this, [this](T value) { _on_change.emit(std::move(value)); });
        _property->_on_change_trigger.connect(this, [this] { _on_change_trigger.emit(); });
    }

    juce::String _name;
    std::shared_ptr<Property<T>> _property;
};
} // namespace zelk
