// The menu of one preset in the preset dialog: load, reveal, make it the init patch, and for the user's own presets
// rename and delete.

#include "zelk_lib/ui/dialogs/PresetDialogUix.h"

#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/presets/PresetFileActions.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/dialogs/NamePrompt.h"
#include "zelk_lib/ui/widgets/PresetTableItem.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"

namespace zelk
{
namespace
{
constexpr auto user_pack = "USER";

bool is_file(const juce::File& file)
{
    return file != juce::File() && file.existsAsFile();
}

/// Moves a preset to its new file, replacing what is there or not, then lets the browser list it at once rather
/// than at the folder observer's next pass; a sound loaded from it follows it too. The editor outlives every question
/// that it asks.
void move_preset(PluginUi& editor, const juce::File& preset, const juce::File& target, bool replace)
{
    const auto model = editor.get_model();
    const auto collections = model->get_collections();
    if (collections == nullptr)
        return;

    auto& messages = editor.get_processor().get_user_message();
    const bool moved = replace ? PresetFileActions::overwrite(preset, target, *collections, messages)
                               : PresetFileActions::rename(preset, target, *collections, messages);
    if (!moved)
        return;

    editor.log("Renamed preset " + preset.getFullPathName() + " to " + target.getFullPathName());
    model->get_state()->follow_move(preset, target);
    if (const auto browser = model->get_preset_browser())
    {
        browser->get_all_presets().remove_preset(preset);
        browser->get_all_presets().take_in_saved(target);
    }
}
} // namespace

juce::PopupMenu PresetDialogUix::build_preset_menu(const PresetInfo& info)
{
    const auto file = info.info->file;
    juce::PopupMenu menu;
    menu.addItem("LOAD", action([this, file] { load_and_show_pack(file); }));
    menu.addSeparator();
    menu.addItem("REVEAL IN DIR",
                 [file]
                 {
                     if (is_file(file))
                         platform::reveal(file);
                 });
    menu.addItem("MAKE THIS THE INIT PATCH", action([this, file] { make_init_patch(file); }));
    if (info.info->pack == user_pack)
    {
        menu.addItem("RENAME PATCH", action([this, info] { rename_preset(info); }));
        menu.addSeparator();
        menu.addItem("DELETE PATCH", action([this, file] { delete_preset(file); }));
    }
    return menu;
}

void PresetDialogUix::show_preset_menu(const PresetInfo& info, int index)
{
    const auto path = info.info->file.getFullPathName();
    if (!is_file(info.info->file))
    {
        log_error("Can't load patch " + path + " as file not exists.");
        return;
    }

    auto* table = get_as<PresetTableWidget>("preset_table");
    show_menu_at(build_preset_menu(info), table != nullptr ? table->get_cell_of(index) : nullptr, 1);
}

void PresetDialogUix::load_and_show_pack(const juce::File& file)
{
    do_load(file);
    if (const auto browser = _browser())
        browser->show_pack_of(file);
}

void PresetDialogUix::make_init_patch(const juce::File& file)
{
    if (is_file(file))
        set_setting(SettingsKeys::INIT_PATCH, file.getFullPathName());
}

void PresetDialogUix::delete_preset(const juce::File& file)
{
    const auto collections = model->get_collections();
    if (collections == nullptr
        || !PresetFileActions::move_to_trash(file, *collections, ui->get_processor().get_user_message()))
        return;

    log("Moved preset " + file.getFullPathName() + " to the trash");
    if (const auto browser = _browser())
        browser->get_all_presets().remove_preset(file);
}

void PresetDialogUix::rename_preset(const PresetInfo& info)
{
    auto* table = find_widget("preset_table");
    const auto area = table != nullptr ? table->getScreenBounds() : ui->getScreenBounds();
    const auto file = info.info->file;
    const auto name = info.info->name;

    // The prompt closes unanswered when the table goes, as it does with the dialog and the editor.
    show_text_prompt(
        NamePrompt::for_rename(name), area, table,
        weakly(this, [this, file, name](const juce::String& typed) { rename_preset_to(file, typed, name); }));
}

void PresetDialogUix::rename_preset_to(const juce::File& preset, const juce::String& typed_name,
                                       const juce::String& current_name)
{
    const auto target = PresetFileActions::rename_target(preset, typed_name, current_name);
    if (!target)
        return; // the same file, perhaps in other letter case, or no name that stays in the folder

    auto& editor = *ui;
    if (!is_file(*target))
    {
        move_preset(editor, preset, *target, false);
        return;
    }

    show_file_exists_dialog(*target, [&editor, preset, taken = *target](const juce::File& chosen)
                            { move_preset(editor, preset, chosen, platform::same_path(chosen, taken)); });
}

void PresetDialogUix::show_file_exists_dialog(const juce::File& file, std::function<void(const juce::File&)> on_choice)
{
    ui->show_file_exists_dialog(file, std::move(on_choice));
}
} // namespace zelk
