/*
 * Turns clicks and dropped files of the preset row into load and save calls, and builds the main
 * menu. The handlers do not touch the name label: the name and path come back through the state's
 * signals, which update the label and the current file. The save button is polled on the UI timer
 * instead. The menu is built anew for each opening, from the folders and the settings, and its
 * items run later, so they carry copies of what they need.
 */
#include "zelk_lib/uix/SaveUix.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/presets/MenuMarks.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"
#include "zelk_lib/ui/layout/FileDropLayout.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
namespace
{
constexpr float dirty_border_strength = 2.0f, clean_border_strength = 1.0f;

struct Scale
{
    const char* text;
    float factor;
};

constexpr Scale scales[] = { { "SMALL", 0.7f }, { "NORMAL", 1.0f }, { "BIG", 1.3f } };
} // namespace

// The button's own colour name serves as the memory of the last state: while it matches, nothing
// is set or repainted. Colour and border therefore change together, when the dirty flag flips.
void SaveUix::on_ui_timer()
{
    const bool dirty = get_state().is_dirty();
    const juce::String colour_name = dirty ? "save_alert" : "shade5";
    auto* button = dynamic_cast<TextActionButton*>(find_widget("save_patch"));
    if (button == nullptr || button->text_clr.name == colour_name)
        return;
    button->text_clr.name = colour_name;
    button->border_strength = dirty ? dirty_border_strength : clean_border_strength;
    button->repaint();
}

void SaveUix::init_display()
{
    // The signal reports later changes, so the name that is present at opening has to be set here.
    set_label_text("patch_name", get_patch_name());
    disable_label_editing("patch_name");
}

void SaveUix::init_respond_to_pluginstate()
{
    // Looked up once for the handler below. In a layout without the label it stays null and the
    // handler does nothing.
    _patch_name = get_as<TextLabel>("patch_name");
    auto& state = get_state();
    state._on_patch_name_change.connect(this,
                                        [this]
                                        {
                                            if (_patch_name != nullptr)
                                                _patch_name->set_text(get_patch_name());
                                        });
    state._on_patch_filename_change.connect(this,
                                            [this]
                                            {
                                                const auto path = get_state().get_patch_filename();
                                                // juce::File expects an absolute path, so an empty
                                                // or relative name gives an empty File.
                                                get_state().set_current_file(
                                                    juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File());
                                            });
}

void SaveUix::init_respond_to_useractions()
{
    connect_mouse_down("save_patch", [this] { save_preset(); });
    connect_mouse_down("patch_burger", [this] { show_main_menu(); });
    connect_mouse_down("patch_prev", [this] { load_prev_preset(); });
    connect_mouse_down("patch_next", [this] { load_next_preset(); });

    auto* drop = get_as<FileDropLayout<V_Layout>>("main_rows");
    if (drop == nullptr)
        return;
    drop->accepts_files = [](const juce::StringArray& files)
    { return FileHelper::is_preset_path(files) || FileHelper::is_pack_file(files); };
    drop->drop_text_for_files = [](const juce::StringArray& files)
    { return FileHelper::is_preset_path(files) ? "DROP TO LOAD PRESET" : "INVALID FILE"; };
    drop->on_files_dropped = weakly(this,
                                    [this](const juce::StringArray& files)
                                    {
                                        // accepts_files lets packs through as well, so the test is
                                        // repeated. Of several files, the first is loaded.
                                        if (FileHelper::is_preset_path(files))
                                            do_load(juce::File(files[0]));
                                    });
}

// Takes the menu by value and returns it extended, so a caller can put other entries before the
// presets. Each item captures its file by copy, because the list is gone by the time one is
// chosen.
juce::PopupMenu SaveUix::add_patch_submenu_for_dir(juce::PopupMenu menu, const juce::File& folder, bool recursive)
{
    // The extension ignores case here, as a preset copied from another system may have it in capitals.
    const auto files = FileHelper::filter_by_wildcard(FileHelper::find_files_sorted(folder, recursive),
                                                      PluginSpec::get_preset_extension());
    for (const auto& file : files)
        menu.addItem(menu_text_of(file), action([this, file] { do_load(file); }));
    return menu;
}

// Reads in depth into one flat menu: presets two levels down stand beside the direct ones, without
// further sub-menus.
juce::PopupMenu SaveUix::make_subfolder_menu(const juce::File& folder)
{
    return add_patch_submenu_for_dir({}, folder, true);
}

// Sub-folder menus come first, then the folder's own presets, read flat so that those of the
// sub-folders do not appear twice. A missing folder gives an empty menu, which build_main_menu
// shows as a disabled entry.
juce::PopupMenu SaveUix::add_folder_submenu(const juce::File& folder)
{
    juce::PopupMenu menu;
    if (!folder.isDirectory())
        return menu;
    for (const auto& sub : FileHelper::get_sorted_subfolders(folder))
    {
        const auto content = make_subfolder_menu(sub);
        menu.addSubMenu(FileHelper::remove_order_prefix(platform::to_upper_case(sub.getFileName())), content,
                        content.getNumItems() > 0);
    }
    return add_patch_submenu_for_dir(menu, folder, false);
}

juce::PopupMenu SaveUix::build_main_menu()
{
    juce::PopupMenu menu;
    const auto folders = FileHelper::get_preset_folders();
    for (int i = 0; i < folders.size(); ++i)
    {
        // Sets the first two folders apart from the rest; with two or fewer, no separator is
        // added.
        if (i == 2)
            menu.addSeparator();
        const auto content = add_folder_submenu(folders[i]);
        menu.addSubMenu(platform::to_upper_case(FileHelper::remove_pack_extension(folders[i].getFileName())), content,
                        content.getNumItems() > 0);
    }

    menu.addSectionHeader("PRESETS");
    menu.addItem("LOAD PRESET ...", action([this] { load_preset_with_chooser(PluginSpec::get_preset_extensions()); }));
    menu.addItem("LOAD INIT PRESET", action([this] { model->load_init_patch(); }));
    menu.addSeparator();
    menu.addItem("SAVE PRESET", action([this] { save_preset(); }));
    menu.addItem("SAVE PRESET AS ...", action([this] { export_preset(); }));

    _add_interface_items(menu);
    _add_open_items(menu);
    return menu;
}

// Each on/off item captures the setting as read now and stores its opposite when chosen, so the
// tick and the action rest on the same reading.
void SaveUix::_add_interface_items(juce::PopupMenu& menu)
{
    menu.addSectionHeader("USER INTERFACE");

    juce::PopupMenu scale_menu;
    for (const auto& scale : scales)
        scale_menu.addItem(scale.text, action([this, factor = scale.factor] { ui->resize_with_fact(factor); }));
    menu.addSubMenu("SCALE UI", scale_menu);

    const bool remember = model->get_setting_bool(SettingsKeys::REMEMBER_UI_DIMENSIONS, true);
    menu.addItem(add_menu_marks("REMEMBER UI DIMENSIONS", true), true, remember,
                 action(
                     [this, remember]
                     {
                         // This is the value before the click: switching off stores a scale of
                         // 1.0, switching on stores the present dimensions at once.
                         if (remember)
                             ui->store_ui_scale(1.0f);
                         else
                             ui->store_crt_ui_dimensions();
                         put_setting(SettingsKeys::REMEMBER_UI_DIMENSIONS, !remember);
                         save_settings_if_needed();
                     }));

    // The setting has the opposite sense to the item. While it is false the item is ticked, and
    // choosing it stores true and calls set_open_gl(false).
    const bool open_gl_disabled = model->get_setting_bool(SettingsKeys::DISABLE_OPEN_GL, false);
    auto* master = get_as<OGL_Layout>(PluginUi::master_layout_id);
    // OpenGL can be wanted without being active, so the mark compares the layout's real state with
    // the setting.
    const bool active = master != nullptr && master->is_active();
    menu.addItem(add_menu_marks("USE OPENGL", active == !open_gl_disabled), true, !open_gl_disabled,
                 action(
                     [this, open_gl_disabled]
                     {
                         put_setting(SettingsKeys::DISABLE_OPEN_GL, !open_gl_disabled);
                         save_settings_if_needed();
                         // Looked up again, since the menu is asynchronous and the layout found
                         // while building it may be gone. The setting is read back here, so
                         // put_setting has to come first.
                         if (auto* layout = get_as<OGL_Layout>(PluginUi::master_layout_id))
                             layout->set_open_gl(!model->get_setting_bool(SettingsKeys::DISABLE_OPEN_GL, false));
                     }));

    if (get_config().offer_cut_tail_option())
    {
        menu.addSeparator();
        const bool cut_tail = model->get_setting_bool(SettingsKeys::CUT_TAIL_AT_DAW_STOP, false);
        menu.addItem("CUT TAIL ON DAW STOP", true, cut_tail,
                     action([this, cut_tail] { set_setting(SettingsKeys::CUT_TAIL_AT_DAW_STOP, !cut_tail); }));
    }
}

void SaveUix::_add_open_items(juce::PopupMenu& menu)
{
    menu.addSectionHeader("OPEN");
    const auto& config = get_config();
    const std::pair<const char*, juce::String> pages[] = {
        { "VUSK PAGE", PluginSpec::get_movarine_product_url() },
        { "PARTNER PAGE", config.get_partner_url() },
        { "MOVARINE WEBSITE", config.get_maker_url() },
        { "JOIN THE COMMUNITY", config.get_community_url() },
    };
    // The address is copied into the item, as the array ends with this function and the click
    // comes later. The item uses nothing of the connector, so it is not wrapped in action.
    for (const auto& [text, address] : pages)
        menu.addItem(text, [address = address] { platform::open_url(address); });
    menu.addSeparator();

    juce::PopupMenu reveal;
    const std::pair<const char*, juce::File> places[] = {
        { "USER PRESET DIR", PluginSpec::get_user_presets_folder() },
        { "FACTORY DIR", PluginSpec::get_factory_presets_folder() },
        { "LOGFILE", PluginSpec::get_log_file() },
    };
    for (const auto& [text, place] : places)
        reveal.addItem(text, [place = place] { platform::reveal(place); });
    menu.addSubMenu("REVEAL...", reveal);
    menu.addSeparator();
}

void SaveUix::show_main_menu()
{
    show_menu_at(build_main_menu(), get_as<juce::Component>("patch_burger"), 1);
}
} // namespace zelk
