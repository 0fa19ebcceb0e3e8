/*
 * Builds a PluginParam for each description that has a float parameter in the parameter state,
 * then adds and drops others as "DYN_PARAM" nodes enter and leave the state tree. The map and the
 * list of modulated parameters are not edited in place: a change copies the current snapshot,
 * alters the copy and sets it as the new one, so a reader can finish with the old one. Copying and
 * setting are separate steps, so two writers at once would lose a change; this is why changes
 * belong to one thread. A timer passes on what the host has changed.
 */
#include "zelk_lib/params/ParamRegistry.h"

#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/HostParameter.h"
#include "zelk_lib/params/ValueTreeParameter.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <algorithm>

namespace zelk
{
namespace
{
/// Automation shows in the editor within 50 ms, even when a tick comes late.
constexpr int announce_interval_ms = 25;
} // namespace

ParamRegistry::ParamRegistry(juce::AudioProcessorValueTreeState& param_state, ZelkUndoManager* undo_manager,
                             int num_voices, std::shared_ptr<IModSys> mod_sys, const ParamTable& table)
    : _mod_sys { std::move(mod_sys) },
      _table { table },
      _undo_manager { undo_manager },
      _num_voices { num_voices }
{
    // This back pointer is raw and the IModSys is shared, so it may outlive the registry; the
    // destructor therefore sets the pointer back to null.
    _mod_sys->param_registry = this;

    KeyMap params;
    for (const auto& [id, description] : table)
    {
        // Sections come from the whole table, so one can be listed although none of its
        // descriptions has a host parameter.
        if (description.section.isNotEmpty())
            _sections.addIfNotAlreadyThere(description.section);

        // The cast gives null for an id that the state lacks as well as for a parameter of another
        // class. Such a description gets no entry here, but a node can still name it as its type.
        if (auto* param = dynamic_cast<juce::AudioParameterFloat*>(param_state.getParameter(id)))
        {
            _host_params.push_back(
                std::make_shared<HostParameter>(*param, description.decimals, description.automatable));
            params[id] = std::make_shared<PluginParam>(description, _host_params.back(), num_voices);
        }
    }

    _params.set(std::make_shared<const KeyMap>(std::move(params)));
    // An empty list rather than null, because the methods below dereference the snapshot without a
    // check.
    _modulated.set(std::make_shared<const ParamList>());
    startTimer(announce_interval_ms);
}

ParamRegistry::~ParamRegistry()
{
    stopTimer();
    _mod_sys->param_registry = nullptr;

    // The release pool, which all instances share, may keep the snapshots for longer than our processor lives.
    for (const auto& param : _host_params)
        param->disconnect();
}

std::shared_ptr<PluginParam> ParamRegistry::get_param(const juce::String& id) const
{
    const auto params = _params.get();
    const auto found = params->find(id);
    return found != params->end() ? found->second : nullptr;
}

std::shared_ptr<PluginParam> ParamRegistry::find_param(const juce::ValueTree& tree, const juce::String& id) const
{
    // An id that is itself a key wins; only then is the id taken as a type id among the tree's
    // nodes.
    if (auto param = get_param(id))
        return param;

    return get_param(get_object_id(find_dyn_param_tree(tree, id)));
}

juce::StringArray ParamRegistry::get_param_ids() const
{
    juce::StringArray ids;
    for (const auto& param : _host_params)
        ids.add(param->instance_id);

    return ids;
}

juce::StringArray ParamRegistry::get_param_ids_of_section(const juce::String& section) const
{
    juce::StringArray ids;
    // The lookups by these ids rely on host entries staying in the map: the constructor puts them
    // there and _remove_param_trees() passes them over.
    for (const auto& id : get_param_ids())
        if (get_param(id)->desc.section == section)
            ids.add(id);

    return ids;
}

double ParamRegistry::get_default_value(const juce::String& id) const
{
    const auto param = get_param(id);
    return param != nullptr ? get_default_plain_value(*param->float_value) : 0.0;
}

void ParamRegistry::reset_section_to_default(const juce::String& section)
{
    for (const auto& id : get_param_ids_of_section(section))
        set_param_to_default(*get_param(id)->float_value);
}

void ParamRegistry::add_modulated_param(const std::shared_ptr<PluginParam>& param)
{
    auto modulated = *_modulated.get();
    if (std::ranges::find(modulated, param) != modulated.end())
        return;

    modulated.push_back(param);
    _modulated.set(std::make_shared<const ParamList>(std::move(modulated)));
}

void ParamRegistry::update_modulated_param(const std::shared_ptr<PluginParam>& param)
{
    // Sums come first. Once the parameter is off the list, nobody who walks the list will update
    // it again, so the voices get a last update before it goes.
    param->mod_offsets.update_sums();
    if (param->has_modulation())
        return;

    if (_mod_sys->voices != nullptr)
        for (const auto* voice : *_mod_sys->voices)
            param->mod_offsets.update_voice(*voice);

    auto modulated = *_modulated.get();
    std::erase(modulated, param);
    _modulated.set(std::make_shared<const ParamList>(std::move(modulated)));
}

void ParamRegistry::on_child_added(juce::ValueTree&, juce::ValueTree& child)
{
    // The child may bring a whole subtree; all its parameters go into one copy and appear to
    // readers together.
    auto params = *_params.get();
    _add_param_trees(child, params);
    _params.set(std::make_shared<const KeyMap>(std::move(params)));
}

void ParamRegistry::on_child_removed(juce::ValueTree&, juce::ValueTree& child, int)
{
    auto params = *_params.get();
    _remove_param_trees(child, params);

    // Filtered against the reduced map, so that a parameter whose node has gone does not linger
    // among the modulated ones.
    auto modulated = *_modulated.get();
    std::erase_if(modulated, [&](const auto& param) { return !params.contains(param->float_value->instance_id); });

    _params.set(std::make_shared<const KeyMap>(std::move(params)));
    _modulated.set(std::make_shared<const ParamList>(std::move(modulated)));
}

void ParamRegistry::_add_param_trees(const juce::ValueTree& tree, KeyMap& params) const
{
    const auto key = get_object_id(tree);
    // A key that is taken keeps its parameter, so a second node with the same object id gets none
    // of its own.
    if (tree.hasType(StateIds::DYN_PARAM) && key.isNotEmpty() && !params.contains(key))
    {
        // An unknown type id still yields a parameter, made from a default-constructed description
        // with the range 0 to 1.
        const auto description = get_param_description(tree[StateIds::type_id].toString(), _table);
        auto value = std::make_shared<ValueTreeParameter>(tree, description.range, description.default01, _undo_manager,
                                                          description.short_name);
        params[key] = std::make_shared<PluginParam>(description, std::move(value), _num_voices);
    }

    for (const auto& child : tree)
        _add_param_trees(child, params);
}

void ParamRegistry::_remove_param_trees(const juce::ValueTree& tree, KeyMap& params)
{
    // A loaded node may bear the id of a host parameter as its object id, and must not take that entry with it.
    const auto found = params.find(get_object_id(tree));
    if (tree.hasType(StateIds::DYN_PARAM) && found != params.end()
        && dynamic_cast<const HostParameter*>(found->second->float_value.get()) == nullptr)
        params.erase(found);

    for (const auto& child : tree)
        _remove_param_trees(child, params);
}

void ParamRegistry::timerCallback()
{
    for (const auto& param : _host_params)
        param->announce_pending_change();
}
} // namespace zelk
