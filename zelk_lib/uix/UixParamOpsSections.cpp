// The section presets: the menu of one section, stepping through its presets, random values and the reset.

#include "zelk_lib/uix/UixParamOps.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/presets/SectionHelper.h"

namespace zelk
{
namespace
{
// Fills the name callback that the section helper calls take; nothing in these methods needs the
// name that comes back.
void ignore_name(const juce::String&) {}

/// The section presets in a folder, by name.
juce::Array<juce::File> sorted_presets_in(const juce::File& folder)
{
    // The search stays in the folder itself and has no extension filter, so each file directly
    // inside counts as a preset.
    auto presets = folder.findChildFiles(juce::File::findFiles, false, "*", juce::File::FollowSymlinks::noCycles);
    // The file system promises no order. Sorting gives the menu and the stepping the same
    // sequence, so "next" is the entry below in the menu.
    presets.sort();
    return presets;
}
} // namespace

void UixParamOps::show_section_popup(const juce::String& section, juce::Component& target)
{
    show_section_popup(section, target, juce::StringArray(), {});
}

void UixParamOps::show_section_popup(const juce::String& section, juce::Component& target, juce::Component& to_repaint)
{
    // The callback is kept until a menu item is chosen, and the component may be deleted by then.
    // The SafePointer turns null in that case and the repaint is skipped.
    show_section_popup(section, target, juce::StringArray(),
                       [to_repaint = juce::Component::SafePointer(&to_repaint)]
                       {
                           if (to_repaint != nullptr)
                               to_repaint->repaint();
                       });
}

void UixParamOps::show_section_popup(const juce::String& section, juce::Component& target,
                                     const juce::StringArray& ids_to_keep)
{
    show_section_popup(section, target, ids_to_keep, {});
}

// The other overloads end up here. The ids to keep and the callback affect only the reset item,
// and an empty callback is allowed.
void UixParamOps::show_section_popup(const juce::String& section, juce::Component& target,
                                     const juce::StringArray& ids_to_keep, const std::function<void()>& after_reset)
{
    if (_sections == nullptr)
        return;

    const auto folder = _sections->get_section_folder(section);
    const auto act = [this](std::function<void()> action) { return weakly(this, std::move(action)); };

    juce::PopupMenu menu;
    menu.addSectionHeader("SUBPRESETS FOR " + section);
    menu.addItem("SAVE  ... ", act([this, section] { _sections->ask_name_and_save(section, ignore_name); }));

    menu.addSectionHeader("USER:");
    const auto presets = sorted_presets_in(folder);
    // The name is captured by value because the loop variable is gone by the time the item is
    // clicked.
    for (const auto& preset : presets)
        menu.addItem(preset.getFileName(), act(
                                               [this, folder, section, name = preset.getFileName()]
                                               {
                                                   // Remembering the choice lets the next and previous
                                                   // steps carry on from the preset picked here.
                                                   _current_presets[section] = name;
                                                   _sections->restore_section(folder, section, name, ignore_name);
                                               }));

    menu.addSeparator();
    menu.addItem("RESET TO DEFAULTS", act(
                                          [this, section, ids_to_keep, after_reset]
                                          {
                                              _sections->reset_section_params(section, ignore_name, ids_to_keep);
                                              if (after_reset)
                                                  after_reset();
                                          }));
    menu.addItem("REMOVE ALL MODULES",
                 act([this, section] { _sections->reset_section_modules(section, ignore_name); }));
    menu.addItem("REVEAL DIR", act([folder] { SectionHelper::reveal_folder(folder); }));
    _show_menu_at(menu, &target, 1);
}

// The position is found again by file name on each call instead of being stored as an index, so
// files added or removed between two steps can't make it point at the wrong preset.
void UixParamOps::_step_section_preset(const juce::String& section, int step, const juce::StringArray& ids_to_keep)
{
    if (_sections == nullptr)
        return;

    const auto folder = _sections->get_section_folder(section);
    const auto presets = sorted_presets_in(folder);
    // This return also protects the modulo below, which needs a divisor above zero.
    if (presets.isEmpty())
    {
        log_static(
            (step > 0 ? "Cant skip to next sub-preset for section " : "Cant skip to prev sub-preset for section ")
            + section + " as nothing has been found.");
        return;
    }

    // Stays -1 when no preset was chosen yet for the section or its file no longer exists.
    int index = -1;
    for (int i = 0; i < presets.size(); ++i)
        if (presets[i].getFileName() == _current_presets[section])
            index = i;

    // Wraps at both ends: with three presets, 2 + 1 gives 0 and 0 - 1 gives 2. With no known
    // position, forward gives -1 + 1 = 0; backward is set to 0 as well, since -1 - 1 would wrap to
    // 1. Both directions then start at the first preset.
    const int next = juce::negativeAwareModulo(index < 0 && step < 0 ? 0 : index + step, presets.size());
    _current_presets[section] = presets[next].getFileName();
    _sections->restore_section(folder, section, presets[next].getFileName(), ignore_name, ids_to_keep);
}

void UixParamOps::next_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep)
{
    _step_section_preset(section, 1, ids_to_keep);
}

void UixParamOps::prev_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep)
{
    _step_section_preset(section, -1, ids_to_keep);
}

void UixParamOps::random_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep)
{
    // The changes of the whole loop fall between begin and end, so they belong to one named
    // transaction. Keep the two calls paired if an early exit is ever added. The section helper
    // isn't used, so this also works when it is null.
    _undo_manager.begin_transaction("Randomize section parameters (" + section + ")");
    for (const auto& id : _registry.get_param_ids_of_section(section))
        if (!ids_to_keep.contains(id))
            get_param(id)->randomize_param_values(1.0f);
    _undo_manager.end_transaction();
}

void UixParamOps::reset_section(const juce::String& section)
{
    reset_section(section, {});
}

void UixParamOps::reset_section(const juce::String& section, const juce::StringArray& ids_to_keep)
{
    // Without a section helper the reset silently does nothing.
    if (_sections != nullptr)
        _sections->reset_section_params(section, ignore_name, ids_to_keep);
}
} // namespace zelk
