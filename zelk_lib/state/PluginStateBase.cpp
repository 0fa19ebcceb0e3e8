/*
 * Owns a state node and turns its property changes into the signals registered under the
 * property's name. `set_value` emits nothing itself: the write comes back through `_tree_signals`,
 * so an undo that restores a value emits as well.
 */
#include "zelk_lib/state/PluginStateBase.h"

#include "zelk_lib/state/StateTree.h"

namespace zelk
{
PluginStateBase::PluginStateBase(const juce::Identifier& name, juce::UndoManager* undo_manager)
    : StatePart { name },
      _tree { create_tree_with_object_id(name) },
      _tree_signals { _tree },
      _undo_manager { undo_manager }
{
    _tree_signals._on_type_property_changed.connect(this, [this](juce::ValueTree&, const juce::Identifier& property)
                                                    { _emit_signals_of(property); });
}

PluginStateBase::~PluginStateBase()
{
    unlink_all();
}

void PluginStateBase::add(const juce::Identifier& name, const juce::var& default_value, Signal<>& on_change)
{
    if (!_tree.hasProperty(name))
        _tree.setProperty(name, default_value, nullptr);

    _value_signals.push_back({ name, &on_change });
}

void PluginStateBase::set_value(const juce::Identifier& name, const juce::var& value)
{
    _tree.setProperty(name, value, _undo_manager);
}

void PluginStateBase::_emit_signals_of(const juce::Identifier& name)
{
    // A name registered twice emits both signals, in the order of registration. After a bailout
    // the loop returns without touching a member again.
    for (const auto& value : _value_signals)
        if (value.name == name && value.signal->emit() == BailoutState::bailout)
            return;
}
} // namespace zelk
