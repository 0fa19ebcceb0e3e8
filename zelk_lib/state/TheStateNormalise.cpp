#include "zelk_lib/state/TheState.h"

#include "zelk_lib/core/StringUtils.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <algorithm>

namespace zelk
{
namespace
{
using IdMap = std::map<juce::String, juce::String>;

/// The type id of an envelope's old "DYN_PARAM" child, and the host parameter that holds it for the main envelope.
constexpr std::pair<const char*, const char*> main_adsr_params[] = {
    { "A", "z00_main_adsr_A" },
    { "D", "z00_main_adsr_D" },
    { "S", "z00_main_adsr_S" },
    { "R", "z00_main_adsr_R" },
    { "ratio_a", "z00_main_adsr_ratio_a" },
    { "ratio_dr", "z00_main_adsr_ratio_dr" },
    { "adsr_amt", "z00_main_adsr_amt" },
};

/// The kinds of modulation source that every instance has, whatever the sound.
constexpr const char* eternal_source_types[] = { "CFO", "EXP", "MATH", "MAC", "MIDI" };

std::vector<juce::ValueTree> children_of_type(const juce::ValueTree& parent, const juce::Identifier& type)
{
    auto children = get_children(parent);
    std::erase_if(children, [&](const juce::ValueTree& child) { return !child.hasType(type); });
    return children;
}

juce::String adsr_param_id(const juce::ValueTree& source, const juce::String& type_id)
{
    if (source.hasType(StateIds::ADSR))
        return StringUtils::make_numbered_param_id("z01_ADSR", source[StateIds::MOD_SRC_INDEX], type_id);

    for (const auto& [old_type_id, param_id] : main_adsr_params)
        if (type_id == old_type_id)
            return param_id;

    return {};
}

/// Copies an envelope's values into the root's "PARAM" children, and notes which id took over from which.
void move_adsr_values(const juce::ValueTree& source, const juce::ValueTree& root, IdMap& param_ids)
{
    for (const auto& dyn_param : children_of_type(source, StateIds::DYN_PARAM))
    {
        const auto param_id = adsr_param_id(source, dyn_param[StateIds::type_id].toString());
        if (find_param_tree(root, param_id).isValid())
        {
            set_param_value_in_tree(root, param_id, dyn_param[StateIds::value]);
            param_ids.try_emplace(get_object_id(dyn_param), param_id);
        }
        else
        {
            log_static("Ignored DYN PARAM " + param_id);
        }
    }
}

void redirect_destinations(const juce::ValueTree& routings, const IdMap& param_ids)
{
    for (auto routing : routings)
    {
        const auto found = param_ids.find(routing[StateIds::mod_dest_uuid].toString());
        if (found == param_ids.end())
            continue;

        routing.setProperty(StateIds::mod_dest_uuid, found->second, nullptr);
        log_static("Switched modulation dest_uid " + found->first + " to " + found->second);
    }
}

bool is_eternal(const juce::ValueTree& source)
{
    return std::ranges::any_of(eternal_source_types, [&](const char* type) { return source.hasType(type); });
}

/// The first running source of the loaded one's type and index.
juce::ValueTree find_running_source(const juce::ValueTree& running_strip, const juce::ValueTree& loaded)
{
    for (const auto& source : children_of_type(running_strip, loaded.getType()))
        if (static_cast<int>(source[StateIds::MOD_SRC_INDEX]) == static_cast<int>(loaded[StateIds::MOD_SRC_INDEX]))
            return source;

    return {};
}

void keep_eternal_ids(const juce::ValueTree& loaded_strip, const juce::ValueTree& running_strip,
                      const juce::ValueTree& loaded_routings)
{
    IdMap kept_ids;

    for (auto source : loaded_strip)
    {
        const auto running = find_running_source(running_strip, source);
        if (!is_eternal(source) || !running.isValid())
            continue;

        kept_ids[get_object_id(source)] = get_object_id(running);
        source.setProperty(StateIds::object_id, get_object_id(running), nullptr);
    }

    for (auto routing : loaded_routings)
        if (const auto found = kept_ids.find(routing[StateIds::mod_src_uuid].toString()); found != kept_ids.end())
            routing.setProperty(StateIds::mod_src_uuid, found->second, nullptr);
}
} // namespace

juce::ValueTree TheState::normalise_state(juce::ValueTree tree)
{
    if (!tree.isValid())
        return tree;

    if (hooks.enforce_eternal_object_ids)
        _enforce_eternal_object_ids(tree);

    _align_params_with_registry(tree);
    _convert_adsr_params(tree);
    return tree;
}

void TheState::_enforce_eternal_object_ids(const juce::ValueTree& tree)
{
    const auto loaded_parts = tree.getChildWithName(StateIds::PARTS);
    if (!loaded_parts.isValid())
    {
        log_error("cant enforce eternal object ids as value tree is no valid state");
        return;
    }

    // Only the strip is repaired this early: the routings' repair would drop every routing to a parameter that
    // the loaded state has yet to create.
    const auto running_strip = _tree.getChildWithName(StateIds::mod_strip);
    const auto loaded_strip = loaded_parts.getChildWithName(StateIds::mod_strip);
    auto* strip = _find_part(running_strip);

    if (strip != nullptr && loaded_strip.isValid() && strip->repair_state(loaded_strip))
        keep_eternal_ids(loaded_strip, running_strip, loaded_parts.getChildWithName(StateIds::MODS));
}

void TheState::_align_params_with_registry(juce::ValueTree& tree) const
{
    // Of several children with one id, the last is the one that counts, and the one that goes when the id is foreign.
    std::map<juce::String, juce::ValueTree> params;
    juce::StringArray foreign_ids;

    for (const auto& child : children_of_type(tree, StateIds::PARAM))
    {
        const auto id = child[StateIds::id].toString();
        params[id] = child;
        if (_param_state.getParameter(id) == nullptr)
            foreign_ids.add(id);
    }

    for (const auto& id : foreign_ids)
        tree.removeChild(params[id], nullptr);

    for (const auto& running : children_of_type(_param_state.state, StateIds::PARAM))
    {
        const auto id = running[StateIds::id].toString();
        const auto* param = _param_state.getParameter(id);
        if (param != nullptr && !params.contains(id))
            tree.addChild(make_param_tree(id, param->convertFrom0to1(param->getDefaultValue())), 0, nullptr);
    }
}

/// Older states kept an envelope's values in "DYN_PARAM" children of its source; now they are host parameters.
void TheState::_convert_adsr_params(const juce::ValueTree& tree)
{
    IdMap param_ids;

    for (const auto& source_type : { StateIds::MAIN_ADSR, StateIds::ADSR })
        for (const auto& strip : children_of_type(tree, StateIds::mod_strip))
            for (const auto& source : children_of_type(strip, source_type))
                move_adsr_values(source, tree, param_ids);

    for (const auto& routings : children_of_type(tree, StateIds::MODS))
        redirect_destinations(routings, param_ids);
}
} // namespace zelk
