#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/ValueTreeSignals.h"
#include "zelk_lib/state/StateListener.h"

#include <vector>

namespace zelk
{
/// The base of a product's own part of the state: one node, which may carry named values that are no parameters.
/// Message thread only.
class PluginStateBase : public StatePart, public Receiver
{
public:
    /// The undo manager records the changes of named values, and may be null.
    PluginStateBase(const juce::Identifier& name, juce::UndoManager* undo_manager);
    ~PluginStateBase() override;

    [[nodiscard]] juce::ValueTree get_state_tree() const override { return _tree; }
    void on_before_state_applied() override { _applying = true; }
    void on_state_applied() override { _applying = false; }

    /// True while a state is being loaded.
    [[nodiscard]] bool is_applying() const noexcept { return _applying; }

protected:
    /// Adds a named value and the signal to emit when it changes. Call it before the part is given to the state.
    void add(const juce::Identifier& name, const juce::var& default_value, Signal<>& on_change);

    [[nodiscard]] juce::var get_value(const juce::Identifier& name) const { return _tree[name]; }
    void set_value(const juce::Identifier& name, const juce::var& value);

private:
    struct NamedSignal
    {
        juce::Identifier name;
        Signal<>* signal;
    };

    void _emit_signals_of(const juce::Identifier& name);

    juce::ValueTree _tree;
    ValueTreeSignals _tree_signals;
    juce::UndoManager* _undo_manager;
    std::vector<NamedSignal> _value_signals;
    bool _applying = false;
};
} // namespace zelk
