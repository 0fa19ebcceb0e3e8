/*
 * Lets the user choose a name and a folder for a preset and passes the resulting file to the
 * callback given to `init`. The name lives in the model's state as the patch name; the folder
 * lives in the "directory" field, with `_chosen_folder` keeping its letter case on disk.
 * `get_target_file` is where both become a path, for the buttons as well as for saving, so what
 * the buttons say matches what a save does. Until `init` has stored a callback, saving and
 * overwriting merely close the dialog.
 */
#include "zelk_lib/ui/dialogs/SavePresetDialog.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/PluginUi.h"
#include "zelk_lib/ui/dialogs/KeepShown.h"
#include "zelk_lib/ui/dialogs/NamePrompt.h"
#include "zelk_lib/ui/dialogs/NameSuggestions.h"
#include "zelk_lib/ui/layout/Screens.h"
#include "zelk_lib/ui/widgets/ImageActionButton.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <vector>

namespace zelk
{
namespace
{
// Holds no dot, slash, backslash or tilde, so a folder typed with these characters stays a single
// path component.
constexpr auto folder_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz _0123456789+-";
constexpr int max_folder_length = 30;
// The answer of `get_user_preset_subdir` that `init` tests for. Neither character is in
// `folder_characters`, so a folder typed here cannot be mistaken for it.
constexpr auto outside_user_presets = "<>";

Layoutable* layoutable_in(const UiKit& kit, const juce::String& id)
{
    return Layoutable::of(kit.get(id));
}

struct SubfolderItem
{
    juce::String shown;
    juce::String name; ///< as it is written on disk
};

/// The direct sub-folders of the user presets, as the menu offers them: in capitals, as the folder field shows them,
/// but where two differ only in letter case, as they are written, so that each can be told apart and chosen.
std::vector<SubfolderItem> subfolder_items()
{
    std::vector<SubfolderItem> items;
    for (const auto& folder : FileHelper::get_sorted_subfolders(PluginSpec::get_user_presets_folder()))
    {
        const auto name = folder.getFileName();
        // A lone "Bass" is offered as "BASS"; if "bass" lies beside it, both are offered as
        // written. `name` is "Bass" in either case.
        items.push_back({ platform::has_case_twin(folder) ? name : platform::to_upper_case(name), name });
    }
    return items;
}
} // namespace

SavePresetDialog::SavePresetDialog(PluginUi& editor)
    : V_Layout(editor),
      _editor(editor),
      _model(editor.get_model().get()),
      _tags_uix(kit, editor),
      _author_uix(kit, editor)
{
    add_float_param("center_h", _center_h);
    add_float_param("center_w", _center_w);

    kit.add(kit.id, *this);
    kit.add("new_name", std::make_unique<ImageActionButton>(editor, get_binary_image("new_name_png")));
    // Tag lists for a layout that gives the dialog a tags panel; this product's layout places neither.
    kit.add("tags0", std::make_unique<TagListWidget>(editor));
    kit.add("tags1", std::make_unique<TagListWidget>(editor));
    editor.layout_reader.add(kit);

    const std::pair<const char*, void (SavePresetDialog::*)()> buttons[] = {
        { "cancel", &SavePresetDialog::_on_cancel },
        { "overwrite", &SavePresetDialog::_on_overwrite },
        { "save", &SavePresetDialog::_on_save },
    };
    // These buttons are not created in this constructor, so they are looked up only after the
    // layout reader has been given the kit. An id that is not found is passed over.
    for (const auto& [id, handler] : buttons)
        if (auto* button = layoutable_in(kit, id))
            button->observer._on_mouse_down.connect(this, std::bind_front(handler, this));

    relayout();
    init_uix();
}

SavePresetDialog::~SavePresetDialog()
{
    unlink_all();
    close();
}

TextLabel* SavePresetDialog::_label(const juce::String& id) const
{
    return kit.get_text_label(id);
}

juce::String SavePresetDialog::_patch_name() const
{
    return _model->get_state()->get_patch_name();
}

void SavePresetDialog::init_uix()
{
    keep_shown_across_builds(*this, _was_shown, [this] { show(); });

    _tags_uix.init();
    _author_uix.init();

    if (auto* preset = _label("preset"))
    {
        preset->set_text(_patch_name());
        // A name typed here follows the rule of the name prompts.
        preset->allowed_characters = NamePrompt::allowed_characters;
        preset->max_len = NamePrompt::max_length;
        // This signal only moves the buttons along with the typing. The state gets the name
        // through `_on_text_edited`, so unfinished names do not become the patch name.
        preset->_on_editor_text_changed.connect(this, [this](const juce::String& typed)
                                                { _update_save_button(typed, get_directory()); });
        preset->_on_text_edited.connect(this, [this](const juce::String& edited) { set_name(edited); });
    }
    // Follows name changes from elsewhere, and also those from `set_name`: the field is filled
    // from the state, so it shows the cleaned name and not the typed one.
    _model->get_state()->_on_patch_name_change.connect(this,
                                                       [this]
                                                       {
                                                           if (auto* preset = _label("preset"))
                                                               preset->set_text(_patch_name());
                                                       });

    if (auto* directory = _label("directory"))
    {
        directory->allowed_characters = folder_characters;
        directory->max_len = max_folder_length;
        directory->_on_editor_text_changed.connect(
            this,
            [this](const juce::String& typed)
            {
                // The name comes from the field here. The folder is trimmed just as
                // `get_directory` trims it, so the buttons judge the same folder during and after
                // the edit.
                const auto* preset = _label("preset");
                _update_save_button(preset != nullptr ? preset->text : juce::String(), typed.trim());
            });
        directory->_on_text_edited.connect(this, [this](const juce::String&) { refresh(); });
    }

    if (auto* new_name = layoutable_in(kit, "new_name"))
        new_name->observer._on_mouse_down.connect(this, [this] { show_name_suggestions(); });
    if (auto* burger = layoutable_in(kit, "dir_burger"))
        burger->observer._on_mouse_down.connect(this, [this] { show_directory_menu(); });
}

void SavePresetDialog::init(const juce::File& file, std::function<void(const juce::File&)> on_done)
{
    // Returns before anything is changed, so an earlier callback and folder stay in force.
    if (!on_done)
        return;

    auto sub = Model::get_user_preset_subdir(file);
    // A file outside the user presets has no sub-folder to start in, so the one remembered in the
    // settings is used, or the root if none is remembered.
    if (sub == outside_user_presets)
        sub = _model->get_settings().getValue(SettingsKeys::LAST_USER_PRESET_SUBDIR, {});
    _on_done = std::move(on_done);
    // Refreshes the buttons too, so they already fit the target when the overlay appears.
    set_directory(sub);
    show();
}

void SavePresetDialog::show()
{
    auto* master = _editor.main_kit.get_component(PluginUi::master_layout_id);
    if (master == nullptr)
        return;
    setVisible(true);
    master->addAndMakeVisible(this);
    // Bounds are relative to the parent, so the dialog is added first and then made to cover the
    // whole master layout. `toFront(false)` raises it without asking for keyboard focus.
    setBounds(master->getLocalBounds());
    toFront(false);
}

void SavePresetDialog::close()
{
    auto* master = _editor.main_kit.get(PluginUi::master_layout_id);
    // Only detaches the dialog; its folder and callback remain for the next `show`. The parent
    // check makes a second call, such as the one from the destructor, do nothing.
    if (master != nullptr && getParentComponent() == master)
        master->removeChildComponent(this);
}

bool SavePresetDialog::is_shown() const
{
    const auto* master = _editor.main_kit.get(PluginUi::master_layout_id);
    // Shown means attached to the master layout; the component's visible flag is not consulted.
    return master != nullptr && getParentComponent() == master;
}

void SavePresetDialog::refresh()
{
    _update_save_button(_patch_name(), get_directory());
}

juce::String SavePresetDialog::get_directory() const
{
    const auto* directory = _label("directory");
    return directory != nullptr ? directory->text.trim() : juce::String();
}

void SavePresetDialog::set_directory(const juce::String& directory)
{
    // Must be set before `refresh`, which reaches `_folder_name` by way of `get_target_file` and
    // would otherwise compare against the previous folder.
    _chosen_folder = directory;
    if (auto* label = _label("directory"))
        label->set_text(directory);
    refresh();
}

juce::String SavePresetDialog::_folder_name(const juce::String& shown) const
{
    // The field shows capitals; the folder chosen or started in keeps its letter case while the field shows it.
    return platform::to_upper_case(_chosen_folder) == platform::to_upper_case(shown) ? _chosen_folder : shown;
}

void SavePresetDialog::set_name(const juce::String& name)
{
    _model->get_state()->set_patch_name(name);
    refresh();
}

juce::File SavePresetDialog::get_target_file(const juce::String& name, const juce::String& directory) const
{
    // A typed name or a remembered folder such as ".." or "~x" must not lead out of the user presets.
    auto folder = std::optional(PluginSpec::get_user_presets_folder());
    // An empty directory means the user presets folder itself. If the folder or the name is
    // refused, the result is an empty `juce::File`, which callers must test for.
    if (directory.isNotEmpty())
        folder = platform::find_child(*folder, _folder_name(directory));
    const auto file = folder ? platform::find_child(*folder, name) : std::nullopt;
    if (!file)
        return {};

    // The name field shows capitals, so "PAD.VUSK" already has its extension.
    const auto extension = PluginSpec::get_preset_extension();
    return file->getFileName().endsWithIgnoreCase(extension) ? *file
                                                             : FileHelper::append_file_extension(*file, extension);
}

juce::File SavePresetDialog::get_current_target() const
{
    return get_target_file(_patch_name(), get_directory());
}

void SavePresetDialog::_update_save_button(const juce::String& typed_name, const juce::String& directory)
{
    // The buttons follow the file that a save writes, under the name that the state cleans the typed one into.
    const auto name = FileHelper::make_legal_file_name(typed_name, FileHelper::preset_fallback_name);
    const auto target = get_target_file(name, directory);
    // If the target exists, OVERWRITE appears and the other button reads VERSIONIZE, because
    // `_on_save` will then pick a free name. An empty target counts as not existing.
    const bool exists = target != juce::File() && target.existsAsFile();
    if (auto* overwrite = kit.get_component("overwrite"))
        overwrite->setVisible(exists);
    if (auto* save = kit.get_as<TextActionButton>("save"))
        save->set_text(exists ? "VERSIONIZE" : "SAVE");
}

juce::StringArray SavePresetDialog::get_subfolder_names()
{
    juce::StringArray names;
    for (const auto& item : subfolder_items())
        names.add(item.shown);
    return names;
}

void SavePresetDialog::create_subfolder()
{
    const auto directory = _folder_name(get_directory());
    const auto root = PluginSpec::get_user_presets_folder();
    // With an empty field the user presets folder itself is created if it is not there yet. An
    // existing folder or a refused name ends the call.
    const auto folder = directory.isEmpty() ? std::optional(root) : platform::find_child(root, directory);
    if (!folder || folder->isDirectory())
        return;
    log_static("Create subdir in User Presets: " + folder->getFullPathName());
    static_cast<void>(folder->createDirectory());
}

juce::PopupMenu SavePresetDialog::build_directory_menu()
{
    juce::PopupMenu menu;
    menu.addItem("USER PRESETS/", weakly(this, [this] { set_directory({}); }));
    // The item shows one spelling but hands over the other: choosing "BASS" sets "Bass". Items run
    // later, when the dialog may be gone, hence `weakly`; the reveal item below uses nothing of
    // the dialog.
    for (const auto& [shown, name] : subfolder_items())
        menu.addItem(shown, weakly(this, [this, name] { set_directory(name); }));
    menu.addSeparator();
    menu.addItem("REVEAL USER PRESETS DIR", [] { platform::reveal(PluginSpec::get_user_presets_folder()); });
    return menu;
}

void SavePresetDialog::show_directory_menu()
{
    _tags_uix.show_menu_at(build_directory_menu(), nullptr, 1);
}

void SavePresetDialog::show_name_suggestions()
{
    // Any click but a right one takes a generated name at once; the right button opens the menu,
    // whose choice also goes through `set_name`.
    if (!UixBase::is_right_button_down())
    {
        set_name(get_new_name());
        return;
    }

    auto* target = kit.get_component("new_name");
    auto options =
        juce::PopupMenu::Options().withStandardItemHeight(_editor.get_menu_item_height()).withDeletionCheck(_editor);
    if (target != nullptr)
        options = options.withTargetComponent(target).withTargetScreenArea(target->getScreenBounds());
    screens::show_menu(get_new_name_popup(weakly(this, [this](const juce::String& name) { set_name(name); })), options);
}

void SavePresetDialog::_hand_over(const juce::File& target)
{
    if (target == juce::File())
    {
        _editor.show_error_message("Can't save - invalid name or folder!");
        return;
    }
    // The folder has to exist before the callback gets a file inside it. Callers check `_on_done`
    // first, since calling an empty `std::function` throws.
    create_subfolder();
    _on_done(target);
}

void SavePresetDialog::_on_save()
{
    if (_on_done)
    {
        auto target = get_current_target();
        // The disk is asked again at the click, whatever the button says, so a file that has
        // appeared since the last refresh also leads to a free sibling name.
        if (target != juce::File() && target.existsAsFile())
            target = FileHelper::get_nonexisting_sibling(target);
        _hand_over(target);
    }
    close();
}

void SavePresetDialog::_on_overwrite()
{
    if (_on_done)
        _hand_over(get_current_target());
    close();
}

void SavePresetDialog::_on_cancel()
{
    close();
}

void SavePresetDialog::paint(juce::Graphics& g)
{
    g.fillAll(_back_clr.get());
}

void SavePresetDialog::mouseDown(const juce::MouseEvent& event)
{
    // Only a click on the backdrop closes the dialog; an event that began on another component is
    // ignored.
    if (event.eventComponent == this)
        close();
}
} // namespace zelk
