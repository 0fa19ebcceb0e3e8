/*
 * Builds the preset menu from the folders on disk each time it is opened, and sets the favourites
 * icon from the model's collections. Both take the current preset from the state's patch file
 * name: a change of that name refreshes the icon, while the menu works out its tick as it is
 * built. Choosing an item passes its file to do_load.
 */
#include "zelk_lib/uix/PresetUix.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/layout/LinearLayout.h"

#include <algorithm>

namespace zelk
{
void PresetUix::init_respond_to_pluginstate()
{
    get_state()._on_patch_filename_change.connect(this, [this] { update_fav_icon(); });
    if (const auto collections = model->get_collections())
        collections->_on_collection_changed.connect(this,
                                                    [this](const juce::String&)
                                                    {
                                                        // A changed collection can change the browser's list.
                                                        if (const auto browser = model->get_preset_browser())
                                                            browser->update();
                                                        update_fav_icon();
                                                    });
}

void PresetUix::update_fav_icon()
{
    // Without collections the icon keeps its state; without a favourites list it is switched off.
    const auto collections = model->get_collections();
    if (collections == nullptr)
        return;

    const auto favourites = collections->get_favourites();
    const bool favourite = favourites != nullptr && favourites->contains(get_state().get_patch_filename(), true);
    if (auto* icon = get_as<juce::Button>("fav_icon"))
        icon->setToggleState(favourite, juce::sendNotification);
}

void PresetUix::init_respond_to_useractions()
{
    // Left and right presses have signals of their own on the observer. A layout without the patch
    // name gets neither.
    if (auto* observer = get_observer("patch_name"))
    {
        observer->_on_left_mouse_down.connect_async(this, [this] { show_presets_menu("patch_name"); });
        observer->_on_right_mouse_down.connect_async(this, [this] { open_preset_dialog(); });
    }
}

void PresetUix::init_display()
{
    update_fav_icon();
    if (auto* icon = find_widget("fav_icon"))
        icon->setVisible(!get_config().hide_fav_icon());
    if (auto* author_row = dynamic_cast<H_Layout*>(find_widget("lo_author")))
    {
        author_row->set_float_param("H", 0.0f);
        author_row->setVisible(false);
    }
}

juce::PopupMenu PresetUix::build_presets_menu()
{
    // From the patch file name, which also the start-up preset sets before any editor listens.
    const auto current = juce::File::createFileWithoutCheckingPath(get_state().get_patch_filename());
    // Kept to tell top folders from their sub-folders in the flat list walked below.
    const auto tops = FileHelper::get_preset_folders();

    const auto is_top = [&tops](const juce::File& folder)
    { return std::ranges::any_of(tops, [&folder](const auto& top) { return platform::same_path(top, folder); }); };

    juce::PopupMenu menu;
    bool has_items = false;
    for (const auto& folder : FileHelper::get_preset_folders_with_presets())
    {
        // A top folder is read flat because its sub-folders come as groups of their own; reading
        // it in depth would list their presets twice. A sub-folder is read in depth, so a preset
        // in PADS/Warm stands under PADS.
        const auto files = FileHelper::find_preset_files(folder, !is_top(folder));
        // Skipping before the separator and the heading are added keeps a group without presets
        // from leaving either behind.
        if (files.isEmpty())
            continue;
        if (has_items)
            menu.addSeparator();

        // A folder's name heads its presets as an item that cannot be chosen, drawn dimmed like any such item: in
        // capitals, but for folders beside one whose name differs in letter case alone, which keep theirs.
        const auto name = FileHelper::remove_pack_extension(folder.getFileName());
        menu.addItem(
            FileHelper::remove_order_prefix(platform::has_case_twin(folder) ? name : platform::to_upper_case(name)),
            false, false, [] {});
        // The tick goes by path, so presets of the same name in different folders are told apart.
        for (const auto& file : files)
            menu.addItem(menu_text_of(file), true, platform::same_path(file, current),
                         action([this, file] { do_load(file); }));
        has_items = true;
    }
    return menu;
}

void PresetUix::show_presets_menu(const juce::String& id)
{
    show_menu_at(build_presets_menu(), id);
}

void PresetUix::open_preset_dialog()
{
    if (ui != nullptr)
        ui->open_preset_dialog();
}
} // namespace zelk
