#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zelk
{
/// Hears what happens to the state; known to its users as TheState::Listener.
class StateListener
{
public:
    /// With a part name, the listener hears only changes in nodes of that type and below them.
    explicit StateListener(const juce::Identifier& part_name = {}) : _part_name { part_name } {}
    virtual ~StateListener() { _on_dtor.emit(); }

    [[nodiscard]] const juce::Identifier& get_part_name() const noexcept { return _part_name; }

    /// Not called for the part nodes themselves.
    virtual void on_child_added(juce::ValueTree& /*parent*/, juce::ValueTree& /*child*/) {}
    virtual void on_child_removed(juce::ValueTree& /*parent*/, juce::ValueTree& /*child*/, int /*former_index*/) {}
    virtual void on_child_order_changed(juce::ValueTree& /*parent*/, int /*old_index*/, int /*new_index*/) {}

    /// Called only for the properties of a part's own node.
    virtual void on_property_changed(juce::ValueTree& /*tree*/, const juce::Identifier& /*property*/) {}

    virtual void on_before_state_applied() {}
    virtual void on_state_applied() {}

    /// Called on the host's thread when the host asks for its chunk.
    virtual void on_before_save() {}

    /// Asked of a part while a state is applied: false keeps the running value, and the sound counts as changed.
    virtual bool may_update_property(const juce::ValueTree& /*running*/, const juce::Identifier& /*property*/)
    {
        return true;
    }

    virtual void on_before_part_copied(const juce::ValueTree& /*loaded*/, const juce::ValueTree& /*running*/) {}

    Signal<> _on_dtor { "TheState::Listener::_on_dtor" };

private:
    juce::Identifier _part_name;
};

/// Owns one child of the state's "PARTS" node; known to its users as TheState::Part.
/// Loading a state never replaces that node, only its properties and children.
class StatePart : public StateListener
{
public:
    using StateListener::StateListener;

    /// A handle to the part's node, not a copy.
    [[nodiscard]] virtual juce::ValueTree get_state_tree() const = 0;

    /// May correct the part's node of a state that is being loaded. False leaves the running node without children.
    virtual bool repair_state(juce::ValueTree loaded) = 0;
};
} // namespace zelk
