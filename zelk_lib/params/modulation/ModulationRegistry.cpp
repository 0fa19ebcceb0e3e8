/*
 * Holds the modulation routings twice: as children of `_tree`, which are saved and undone, and as
 * `_modulations`, which carries the live depth of each. Edits go to the tree, and the child
 * callbacks bring the list into line and then emit the signals. Computers for the audio side are
 * built from the list, with the sources looked up in the provider through the hub.
 */
#include "zelk_lib/params/modulation/ModulationRegistry.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/ModulationDepthParam.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/params/modulation/ModSrcProvider.h"
#include "zelk_lib/state/LockWithCounter.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <mutex>

namespace zelk
{
namespace
{
juce::String source_of(const juce::ValueTree& routing)
{
    return get_text_or_invalid(routing, StateIds::mod_src_uuid);
}

juce::String destination_of(const juce::ValueTree& routing)
{
    return get_text_or_invalid(routing, StateIds::mod_dest_uuid);
}
} // namespace

ModulationRegistry::ModulationRegistry(std::shared_ptr<LockWithCounter> lock, juce::UndoManager* undo_manager,
                                       std::shared_ptr<IModSys> mod_sys)
    : _lock { std::move(lock) },
      _undo_manager { undo_manager },
      _mod_sys { std::move(mod_sys) },
      _tree { create_tree_with_object_id(StateIds::MODS) }
{
    _mod_sys->modulation_registry = this;
}

ModulationRegistry::~ModulationRegistry()
{
    _mod_sys->modulation_registry = nullptr;
}

void ModulationRegistry::remove_modulations_to(const juce::String& param_id)
{
    // An undo or redo that takes a source away has recorded what becomes of these routings.
    if (_undo_manager != nullptr && _undo_manager->isPerformingUndoRedo())
        return;

    const std::scoped_lock lock(*_lock);
    // Backwards, because a removal shifts the children behind it.
    for (int i = _tree.getNumChildren(); --i >= 0;)
        if (destination_of(_tree.getChild(i)) == param_id)
            _tree.removeChild(i, _undo_manager);
}

std::shared_ptr<const ModValueOffsetComputer>
ModulationRegistry::create_mod_value_offset_computer(const juce::String& dest_id) const
{
    // A parameter without modulations gets an empty computer, not null.
    auto computer = std::make_shared<ModValueOffsetComputer>();

    for (const auto& modulation : _modulations)
    {
        if (modulation.dest_id != dest_id)
            continue;

        // The depth object is shared with `_modulations`, so a changed depth reaches a published
        // computer without a rebuild. A routing whose source is not live is left out, so sources
        // have to be added before the computers that use them are built.
        if (auto source = _mod_sys->mod_src_provider->get_mod_src(modulation.src_id))
            computer->entries.push_back({ std::move(source), modulation.depth });
        else
            log_static_error("ModulationRegistry::create_mod_value_offset_computer - non existing src:"
                             + modulation.src_id);
    }
    return computer;
}

bool ModulationRegistry::repair_state(juce::ValueTree loaded)
{
    if (!loaded.hasType(StateIds::MODS))
        return false;

    // Routings to unknown parameters go before the hooks run, so hooks meet only destinations that
    // the parameter registry has. The parameters must therefore be registered before a state is
    // loaded.
    for (int i = loaded.getNumChildren(); --i >= 0;)
        if (!_mod_sys->param_registry->has_param(destination_of(loaded.getChild(i))))
            loaded.removeChild(i, nullptr);

    for (const auto& hook : _repair_hooks)
        hook(*this, loaded);

    return true;
}

void ModulationRegistry::on_child_added(juce::ValueTree& parent, juce::ValueTree& child)
{
    // Tree callbacks also report changes deeper down; only direct children are routings.
    if (parent != _tree)
        return;

    const auto src_id = source_of(child);
    const auto dest_id = destination_of(child);

    // Keeps one entry per pair of source and destination: if the pair is added again, the new
    // node's depth replaces the old.
    _forget(src_id, dest_id);
    _modulations.push_back(
        { src_id, dest_id, std::make_shared<ModulationDepthParam>(child, _undo_manager, "mod_depth") });
    // Emitted after the list has changed, so a listener that builds a computer gets the new
    // routing.
    _on_modulation_added.emit(src_id, dest_id);
}

void ModulationRegistry::on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent != _tree)
        return;

    // The removed node keeps its properties, so both ids can still be read. The entry goes before
    // the signal, and a computer built by a listener no longer has it.
    _forget(source_of(child), destination_of(child));
    _on_modulation_removed.emit(source_of(child), destination_of(child));
}

void ModulationRegistry::_forget(const juce::String& src_id, const juce::String& dest_id)
{
    std::erase_if(_modulations, [&](const Modulation& modulation)
                  { return modulation.src_id == src_id && modulation.dest_id == dest_id; });
}
} // namespace zelk
