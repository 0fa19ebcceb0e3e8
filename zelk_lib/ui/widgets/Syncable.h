#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace zelk
{
class Layoutable;
class ParamRegistry;
class UiKit;
class ZelkUndoManager;
class PluginParam;

/// Mix-in of the widgets that a layout line can bind to a parameter, with sync_to="id".
class Syncable
{
public:
    explicit Syncable(Layoutable& widget);
    virtual ~Syncable() = default;

    /// Binds the widget to the parameter, in both directions. May be called again. `undo_manager` may be null.
    virtual void sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager) = 0;

    /// The parameter's id. A "$" in it stands for the index of the modulation source that the kit shows.
    juce::String sync_to;

    JUCE_DECLARE_NON_COPYABLE(Syncable)
};

/// Binds every widget of the kit to the parameter that its `sync_to` names; an unknown id leaves it unbound.
/// `tree` is the modulation source that the kit shows, or empty.
void sync_all_syncables(UiKit& kit, const juce::ValueTree& tree, ParamRegistry& registry);
} // namespace zelk
