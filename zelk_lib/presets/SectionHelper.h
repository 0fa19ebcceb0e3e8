#pragma once

#include "zelk_lib/core/Signal.h"
#include "zelk_lib/params/ISectionModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>

namespace zelk
{
class ParamRegistry;
class TheState;
class ZelkUndoManager;

/// One section preset in memory.
struct SectionRecord
{
    explicit SectionRecord(juce::String of_section) : section(std::move(of_section)) {}

    juce::String section;
    juce::NamedValueSet params; ///< parameter id to plain value
    juce::ValueTree tree;       ///< of the generic name; its one child is the copy of the section's part, if any
    ISectionModel::NamedValues named_values;
    bool valid = false;
};

/// What section presets need of the model.
struct SectionModel
{
    TheState& state;
    ParamRegistry& registry;
    ZelkUndoManager& undo_manager;
    ISectionModel& hooks;
    Signal<>* on_load_begin = nullptr;
    Signal<>* on_load_end = nullptr;
};

/// Saves, restores and resets the settings of one section of the sound: its parameters, its part of the state and
/// the values that the model keeps for it. Each preset is a state file in a folder of its section, below
/// "SECTION_PRESETS" in the user folder. Every failure is logged and changes nothing. Message thread only.
class SectionHelper
{
public:
    using Callback = std::function<void(const juce::String&)>;

    /// Asks the user for a name, with a title, a message and a proposal; hands an entered name over.
    using NamePrompt = std::function<void(const juce::String& title, const juce::String& message,
                                          const juce::String& proposal, Callback on_entered)>;

    /// `sections` choose the preset folders: a section's folder is named by the first of them that it starts with.
    /// A restore sets the parameters of `force_on_ids` to 1.
    SectionHelper(SectionModel model, NamePrompt prompt, juce::StringArray sections, juce::StringArray force_on_ids);

    /// Proposes a name, and saves under the one entered, in capitals. The callback receives it.
    void ask_name_and_save(const juce::String& section, Callback callback);
    [[nodiscard]] juce::String suggest_name(const juce::String& section) const;

    /// Replaces a preset of that name. A name that would lead out of the folder is refused.
    bool save_section(const juce::String& section, const juce::String& name, const Callback& callback);

    /// The parameters of `ids_to_keep`, named as in the section restored to, keep their values.
    void restore_section(const juce::File& folder, const juce::String& section, const juce::String& name,
                         const Callback& callback, const juce::StringArray& ids_to_keep = {});

    /// Sets the section's parameters to their defaults as one undo step; without a list to keep, only those that
    /// differ. The callback receives "DEFAULT".
    void reset_section_params(const juce::String& section, const Callback& callback,
                              const juce::StringArray& ids_to_keep);

    /// Removes the blocks of the section's strip as one undo step. Nothing happens for a section without one.
    void reset_section_modules(const juce::String& section, const Callback& callback);

    static void reveal_folder(const juce::File& folder);

    /// Made when it is missing. None for a section that starts with none of the names of the constructor.
    [[nodiscard]] juce::File get_section_folder(const juce::String& section) const;

    // The steps of the operations above.
    [[nodiscard]] SectionRecord capture_section(const juce::String& section) const;
    [[nodiscard]] SectionRecord read_section_file(const juce::String& section, const juce::File& file) const;
    [[nodiscard]] bool write_section_file(const SectionRecord& record, const juce::File& file) const;
    void apply_section(const SectionRecord& record, const juce::String& preset_name, const Callback& callback);

private:
    [[nodiscard]] SectionRecord _record_from_tree(const juce::String& section, const juce::ValueTree& root) const;
    void _prune(SectionRecord& record) const;
    [[nodiscard]] juce::ValueTree _live_part(const juce::String& section) const;

    SectionModel _model;
    NamePrompt _prompt;
    juce::StringArray _sections;
    juce::StringArray _force_on_ids;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); ///< for the prompt, which answers later
};
} // namespace zelk
