/*
 * Moves the settings of one section between the running state, a `SectionRecord` in memory and a
 * state file. Saving runs from `capture_section` to `write_section_file`; restoring runs from
 * `read_section_file` through `_record_from_tree` to `apply_section`, which edits a copy of the
 * state and hands it back as a whole. Files carry generic names instead of the section's own, and
 * the names are translated on the way in and out. Resets bypass the record and act on the
 * parameters or the block strip within one undo transaction. The operations that take a callback
 * call it without testing it, so it must not be empty.
 */
#include "zelk_lib/presets/SectionHelper.h"

#include "zelk_lib/core/DebugText.h"
#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/SectionNames.h"
#include "zelk_lib/params/blocks/BlockStripState.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"
#include "zelk_lib/state/TheState.h"

namespace zelk
{
namespace
{
constexpr auto default_preset_name = "DEFAULT";

std::optional<juce::File> existing_file(const juce::File& folder, const juce::String& name)
{
    // An empty folder is what `get_section_folder` returns for an unknown section, so it counts as
    // a missing file here instead of being searched.
    auto file = folder.getFullPathName().isEmpty() ? std::nullopt : platform::direct_child(folder, name);
    if (!file || !file->existsAsFile())
    {
        log_static_error(
            join_with_spaces({ "Cant read section as the file",
                               (file ? *file : folder.getChildFile(name)).getFullPathName(), "does not exist" }));
        return std::nullopt;
    }
    return file;
}

/// A copy of the node without its "object_id", its property names changed by `rename`.
juce::ValueTree copy_part(const juce::ValueTree& part, const juce::Identifier& type,
                          const std::function<juce::String(const juce::String&)>& rename)
{
    juce::ValueTree copy(type);
    for (int i = 0; i < part.getNumProperties(); ++i)
        if (const auto name = part.getPropertyName(i); name != StateIds::object_id)
            copy.setProperty(rename(name.toString()), part[name], nullptr);

    for (const auto& child : part)
    {
        // The copy is needed because a tree node can have only one parent: appending the child
        // itself would take it out of `part` during the loop.
        auto child_copy = child.createCopy();
        child_copy.removeProperty(StateIds::object_id, nullptr);
        copy.appendChild(child_copy, nullptr);
    }
    return copy;
}
} // namespace

SectionHelper::SectionHelper(SectionModel model, NamePrompt prompt, juce::StringArray sections,
                             juce::StringArray force_on_ids)
    : _model(model),
      _prompt(std::move(prompt)),
      _sections(std::move(sections)),
      _force_on_ids(std::move(force_on_ids))
{
}

juce::File SectionHelper::get_section_folder(const juce::String& section) const
{
    // The first matching entry wins, so the order of `_sections` matters. With the entries FX and
    // FXB in that order, section FXB would use the folder FX.
    for (const auto& entry : _sections)
        if (section.startsWith(entry))
        {
            const auto folder = platform::find_child(PluginSpec::get_section_presets_folder(), entry);
            return folder ? PluginSpec::ensure_directory(*folder) : juce::File();
        }
    return {};
}

juce::ValueTree SectionHelper::_live_part(const juce::String& section) const
{
    // Parts are stored under the section's name in lower case. The result is invalid when the
    // section has no part, so callers must test it.
    return _model.state.copy_state().getChildWithName(StateIds::PARTS).getChildWithName(section.toLowerCase());
}

SectionRecord SectionHelper::capture_section(const juce::String& section) const
{
    const SectionNames names(section);
    SectionRecord record(section);

    const auto root = _model.state.copy_state();
    for (const auto& child : root)
        if (child.hasType(StateIds::PARAM))
        {
            // The section is taken from the parameter's description, not guessed from the id. Ids
            // that the registry does not know are left out.
            const juce::String id = child[StateIds::id];
            if (const auto param = _model.registry.get_param(id); param != nullptr && param->desc.section == section)
                record.params.set(names.to_generic(id), child[StateIds::value]);
        }

    if (const auto part = root.getChildWithName(StateIds::PARTS).getChildWithName(section.toLowerCase());
        part.isValid())
    {
        // The part is wrapped in an outer node so that `getChild(0)` finds it later. Without a
        // part the tree stays invalid, and `getChild(0)` then yields an invalid node too.
        record.tree = juce::ValueTree(names.generic_name);
        record.tree.appendChild(
            copy_part(part, names.generic_type, [&](const juce::String& name) { return names.to_generic(name); }),
            nullptr);
    }

    record.named_values = _model.hooks.get_section_named_values(section);
    _prune(record);
    record.valid = true;
    return record;
}

void SectionHelper::_prune(SectionRecord& record) const
{
    // The loop variables are handles to shared nodes, so removing a property through them changes
    // the record itself.
    for (auto child : record.tree)
    {
        child.removeProperty(StateIds::object_id, nullptr);
        for (auto grandchild : child)
            grandchild.removeProperty(StateIds::object_id, nullptr);
    }

    // A stored property that the running part no longer has would only be added to it.
    const SectionNames names(record.section);
    const auto live = _live_part(record.section);
    auto stored = record.tree.getChild(0);
    if (!live.isValid() || !stored.isValid())
        return;

    // Counting down keeps the index right while properties are removed. Removing index 1 of 3
    // moves index 2 to 1, and that one has already been checked.
    for (int i = stored.getNumProperties(); --i >= 0;)
        if (const auto name = stored.getPropertyName(i);
            !live.hasProperty(names.applied(names.to_own(name.toString()))))
            stored.removeProperty(name, nullptr);
}

juce::String SectionHelper::suggest_name(const juce::String& section) const
{
    const auto name =
        FileHelper::make_legal_file_name(platform::to_upper_case(_model.state.get_patch_name()), "SECTION");
    // When the name is already used in the folder, a bracketed number is added to it, so the
    // proposal does not replace an existing preset.
    return platform::to_upper_case(
        get_section_folder(section).getNonexistentChildFile(name, {}, true).getFileNameWithoutExtension());
}

void SectionHelper::ask_name_and_save(const juce::String& section, Callback callback)
{
    if (_prompt == nullptr)
        return;

    // The answer may come after this object is gone. The lambda holds only a weak pointer to
    // `_alive`, which expires with the helper, so `this` is not touched then; a shared pointer
    // would keep the flag alive and defeat the test.
    _prompt(section, "ENTER THE NAME:", suggest_name(section),
            [this, alive = std::weak_ptr(_alive), section, callback = std::move(callback)](const juce::String& name)
            {
                if (!alive.expired() && name.isNotEmpty())
                    save_section(section, platform::to_upper_case(name), callback);
            });
}

bool SectionHelper::save_section(const juce::String& section, const juce::String& name, const Callback& callback)
{
    const auto folder = get_section_folder(section);
    const auto file = folder == juce::File() ? std::nullopt : platform::direct_child(folder, name);

    // The section is captured only once there is a file to write to. The callback runs only after
    // a successful write.
    if (!file || !write_section_file(capture_section(section), *file))
    {
        log_static_error("Could not save the current state");
        return false;
    }

    callback(name);
    return true;
}

bool SectionHelper::write_section_file(const SectionRecord& record, const juce::File& file) const
{
    const SectionNames names(record.section);
    juce::ValueTree root(names.generic_name);

    for (const auto& [id, value] : record.params)
        root.appendChild(make_param_tree(id.toString(), static_cast<float>(value)), nullptr);
    if (const auto part = record.tree.getChild(0); part.isValid())
        root.appendChild(part.createCopy(), nullptr);

    juce::ValueTree named(StateIds::NAMED_VALUES);
    for (const auto& [name, value] : record.named_values)
        named.setProperty(name, value, nullptr);
    // The node is written even when it holds no values.
    root.appendChild(named, nullptr);

    return write_state_file(root, file);
}

void SectionHelper::restore_section(const juce::File& folder, const juce::String& section, const juce::String& name,
                                    const Callback& callback, const juce::StringArray& ids_to_keep)
{
    const auto file = existing_file(folder, name);
    if (!file)
        return;

    auto record = read_section_file(section, *file);
    if (!record.valid)
        return log_static_error("Cant read section as reading value tree failed.");

    const SectionNames names(section);
    // The ids are collected first and removed afterwards, because removing from the set while
    // iterating over it would upset the loop. `applied` gives the name in the section restored to,
    // the form that `ids_to_keep` uses.
    juce::Array<juce::Identifier> kept;
    for (const auto& [id, value] : record.params)
        if (ids_to_keep.contains(names.applied(id.toString())))
            kept.add(id);
    for (const auto& id : kept)
        record.params.remove(id);

    apply_section(record, name, callback);
}

SectionRecord SectionHelper::read_section_file(const juce::String& section, const juce::File& file) const
{
    // Failures return a record whose `valid` is still false, so callers must check that before
    // applying it.
    if (!existing_file(file.getParentDirectory(), file.getFileName()))
        return SectionRecord(section);

    bool ok = false;
    juce::String error;
    const auto root = read_state_file(file, SectionNames(section).generic_name, ok, error);
    if (!ok)
    {
        log_static_error("Cant read section as reading value tree failed. " + error);
        return SectionRecord(section);
    }
    return _record_from_tree(section, root);
}

SectionRecord SectionHelper::_record_from_tree(const juce::String& section, const juce::ValueTree& root) const
{
    const SectionNames names(section);
    const auto ids = _model.registry.get_param_ids_of_section(section);
    SectionRecord record(section);

    // Stored parameters that this section does not have are dropped. The ids are kept in the
    // section's own form here, while `capture_section` keeps generic ones; `apply_section` passes
    // both through `applied`.
    for (const auto& child : root)
        if (child.hasType(StateIds::PARAM))
            if (const auto id = names.to_own(child[StateIds::id]); ids.contains(id))
                record.params.set(id, child[StateIds::value]);

    // A parameter that the file lacks gets its default, so the result does not depend on what was
    // set before the restore. The ids come from the registry itself, hence no null test.
    for (const auto& id : ids)
        if (!record.params.contains(id))
            record.params.set(id, get_default_plain_value(*_model.registry.get_param(id)->float_value));

    if (const auto part = root.getChildWithName(names.generic_type); part.isValid())
    {
        record.tree = juce::ValueTree(names.generic_name);
        record.tree.appendChild(part.createCopy(), nullptr);
    }

    const auto accepted = _model.hooks.get_accepted_named_values(section);
    const auto stored = root.getChildWithName(StateIds::NAMED_VALUES);
    // Only names that the model accepts are taken over. An accepted name that the file lacks is
    // left out, not given a default.
    for (const auto& value : accepted)
        if (stored.hasProperty(value.name))
            record.named_values.add({ value.name, stored[value.name] });

    _prune(record);
    record.valid = true;
    return record;
}

void SectionHelper::apply_section(const SectionRecord& record, const juce::String& preset_name,
                                  const Callback& callback)
{
    const SectionNames names(record.section);
    auto copy = _model.state.copy_state();
    const auto exists = [this](const juce::String& id) { return _model.registry.get_param(id) != nullptr; };

    // Begins as the full list of ids to force to 1. Each id found in the record is struck off and,
    // if it exists, set to 1 whatever was stored, so a stored 0 becomes 1. The ids still left
    // afterwards are those the record did not mention.
    auto to_switch_on = _force_on_ids;
    juce::NamedValueSet values;
    for (const auto& [stored_id, value] : record.params)
    {
        const auto id = names.applied(stored_id.toString());
        const bool forced = to_switch_on.contains(id) && exists(id);
        to_switch_on.removeString(id);
        // The detour through float rounds the value to the precision that `write_section_file`
        // also uses: 0.1 becomes about 0.1000000015.
        values.set(id, forced ? 1.0 : static_cast<double>(static_cast<float>(value)));
    }
    for (const auto& id : to_switch_on)
        if (exists(id))
            values.set(id, 1.0);

    // Only parameter nodes already in the state are changed; a value without a node is ignored.
    for (auto child : copy)
        if (child.hasType(StateIds::PARAM))
            if (const auto* value = values.getVarPointer(child[StateIds::id].toString()))
                child.setProperty(StateIds::value, *value, nullptr);

    auto parts = copy.getChildWithName(StateIds::PARTS);
    for (const auto& stored : record.tree)
    {
        if (stored.hasType(StateIds::PARAM) || stored.hasType(StateIds::NAMED_VALUES))
            continue;

        auto part = parts.getChildWithName(names.applied(stored.getType().toString()));
        if (!part.isValid())
            continue;

        for (int i = 0; i < stored.getNumProperties(); ++i)
            if (const auto name = stored.getPropertyName(i); name != StateIds::object_id)
                part.setProperty(names.applied(name.toString()), stored[name], nullptr);
        // Children are replaced as a whole, while properties are merged: those that the preset
        // lacks keep their value, and the running part keeps its own `object_id`.
        part.removeAllChildren(nullptr);
        for (const auto& child : stored)
            part.appendChild(child.createCopy(), nullptr);
    }

    if (_model.on_load_begin != nullptr)
        _model.on_load_begin->emit();
    // Up to here only the copy has changed. The named values are set before `on_load_end`, so its
    // listeners find both the state and those values in place.
    _model.state.set_plugin_state(copy, "Restored section " + record.section + " with " + preset_name, {}, true);
    _model.hooks.set_section_named_values(record.section, record.named_values);
    if (_model.on_load_end != nullptr)
        _model.on_load_end->emit();

    callback(preset_name);
}

void SectionHelper::reset_section_params(const juce::String& section, const Callback& callback,
                                         const juce::StringArray& ids_to_keep)
{
    _model.undo_manager.begin_transaction("Reset section " + section);

    if (ids_to_keep.isEmpty())
    {
        _model.registry.reset_section_to_default(section);
    }
    else
    {
        // Each parameter that is not kept is set with its own gesture, even when it is already at
        // its default. The default is passed in the 0 to 1 form that the setter takes.
        for (const auto& id : _model.registry.get_param_ids_of_section(section))
            if (!ids_to_keep.contains(id))
            {
                auto& value = *_model.registry.get_param(id)->float_value;
                set_value01_with_gesture(value, value.get_default01());
            }
    }

    // Passing no values clears what the model keeps for the section. `ids_to_keep` has no
    // influence on this.
    _model.hooks.set_section_named_values(section, {});
    _model.undo_manager.end_transaction();
    callback(default_preset_name);
}

void SectionHelper::reset_section_modules(const juce::String& section, const Callback& callback)
{
    auto* const strip = _model.hooks.find_section(section);
    // The callback is not called in this case, and no transaction is opened, so no empty undo step
    // can arise.
    if (strip == nullptr)
        return;

    _model.undo_manager.begin_transaction("Reset section " + section);
    strip->remove_all_blocks();
    _model.undo_manager.end_transaction();
    callback(default_preset_name);
}

void SectionHelper::reveal_folder(const juce::File& folder)
{
    platform::reveal(folder);
}
} // namespace zelk
