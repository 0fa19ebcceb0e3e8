// The preset file actions that the menus, the buttons and the dialogs share.

#include "zelk_lib/uix/UixBase.h"

#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/TheState.h"

namespace zelk
{
namespace
{
/// The first "name (n).ext" beside the others that does not exist yet, counting from 2.
juce::File first_free_file(const juce::File& folder, const juce::String& name, const juce::String& extension)
{
    // With "Pad.ext" and "Pad (2).ext" both on disk, the loop ends at "Pad (3).ext". The result is
    // only a suggestion: nothing is created here, so the name can still be taken before the user
    // confirms the dialog.
    auto file = folder.getChildFile(name + extension);
    for (int number = 2; file.exists(); ++number)
        file = folder.getChildFile(name + " (" + juce::String(number) + ")" + extension);
    return file;
}
} // namespace

void UixBase::save_preset()
{
    if (ui == nullptr || model == nullptr)
        return;

    // The dialog may outlive this connector, and even the editor: it saves through the model while that lives.
    const std::weak_ptr<Model> weak_model = ui->get_model();
    open_save_dialog(model->get_patch_file(),
                     [weak_model](const juce::File& file)
                     {
                         // The lock keeps the model alive for the length of the save. If the model
                         // has already gone, the chosen file is dropped without a message.
                         if (const auto target_model = weak_model.lock())
                             target_model->save_to_file(file, true);
                     });
}

void UixBase::open_save_dialog(const juce::File& file, std::function<void(const juce::File&)> on_done)
{
    // Without an editor no dialog opens and `on_done` is destroyed without being called, so
    // callers must not count on it running.
    if (ui != nullptr)
        ui->open_save_dialog(file, std::move(on_done));
}

juce::File UixBase::get_start_folder() const
{
    // Tested on every call, because a folder remembered earlier may have been deleted or unmounted
    // since. The documents folder then takes its place, as it does without a model.
    if (model != nullptr && model->get_preset_start_folder().get().isDirectory())
        return model->get_preset_start_folder().get();
    return juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
}

void UixBase::_remember_folder_of(const juce::File& file)
{
    // Only an existing folder replaces the remembered one, so a path into a missing folder leaves
    // the last good choice in force.
    if (model != nullptr && file.getParentDirectory().isDirectory())
        model->get_preset_start_folder().set(file.getParentDirectory());
}

void UixBase::export_preset()
{
    const auto name = get_patch_name();
    const auto extension = PluginSpec::get_preset_extension();
    // Kept in a member because launchAsync() returns at once and the chooser must stay alive until
    // its callback. It shares this member with load_preset_with_chooser(), so opening either one
    // destroys the chooser of the other.
    _chooser = std::make_unique<juce::FileChooser>(
        "Save Patch " + name, first_free_file(get_start_folder(), name, extension), "*" + extension);

    constexpr auto flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::warnAboutOverwriting;
    _chooser->launchAsync(flags,
                          weakly(this, [this](const juce::FileChooser& chooser) { export_to(chooser.getResult()); }));
}

void UixBase::export_to(const juce::File& chosen)
{
    // A cancelled dialog arrives here as an empty File.
    if (chosen == juce::File())
        return;

    // From here on `file`, not `chosen`, is used, so that the message and the remembered folder
    // refer to the file that is really written.
    const auto file = FileHelper::append_file_extension(chosen, PluginSpec::get_preset_extension());
    if (model->save_to_file(file, false))
    {
        const auto text = "Current state has been exported as file '" + file.getFullPathName() + "'";
        log(text);
        if (ui != nullptr)
            ui->get_processor().get_user_message().show_info(text);
    }
    // Runs after a failed write too, so that a second attempt starts in the folder the user
    // picked.
    _remember_folder_of(file);
}

void UixBase::load_preset_with_chooser(const juce::StringArray& extensions)
{
    // With no extensions the callback below would turn down whatever the user picked, so the
    // dialog is not opened at all.
    if (extensions.isEmpty())
    {
        ZELK_REPORT_ASSERT("no valid preset_suffix defined for loading");
        return;
    }

    juce::StringArray patterns;
    // Each extension must carry its dot: ".a" and ".b" give "*.a;*.b", and the callback compares
    // with the dot included.
    for (const auto& extension : extensions)
        patterns.add("*" + extension);
    const auto pattern = patterns.joinIntoString(";");

    _chooser =
        std::make_unique<juce::FileChooser>("Load Preset", get_start_folder(), pattern.isEmpty() ? "*" : pattern);
    constexpr auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
    _chooser->launchAsync(flags, weakly(this,
                                        [this, extensions](const juce::FileChooser& chooser)
                                        {
                                            const auto chosen = chooser.getResult();
                                            // A reference into `chosen`, which has to stay a local
                                            // variable for as long as `path` is read.
                                            const auto& path = chosen.getFullPathName();
                                            // A dot counts only when it comes after the last
                                            // separator: "/sets.v2/bass" has no extension, while
                                            // "/sets/bass.v2" has ".v2".
                                            const auto dot = path.lastIndexOfChar('.');
                                            const auto extension =
                                                dot > path.lastIndexOfChar(juce::File::getSeparatorChar())
                                                    ? path.substring(dot)
                                                    : juce::String();
                                            // The pattern only filters what the dialog displays,
                                            // so the choice is checked again. The comparison is
                                            // case-sensitive, and a file that fails it is ignored
                                            // without a message.
                                            if (chosen != juce::File() && extensions.contains(extension, false))
                                                do_load(chosen);
                                        }));
}

void UixBase::do_load(const juce::File& file)
{
    const ScopedLogTimer timer("UixBase::do_load");
    // The name is read after the state has been replaced, so the log line must stay behind the
    // load.
    if (model->set_plugin_state_from_file(file, true, [] {}))
        log("Preset " + get_patch_name() + " has been imported from " + file.getFullPathName());
    else
    {
        const auto text = "Can't load file " + file.getFullPathName();
        log_error(text);
        if (ui != nullptr)
            ui->get_processor().get_user_message().show_warning(text);
    }
    // Stepping through the browser's list also passes here, so the next file chooser opens in the
    // folder of the preset loaded last, however it was loaded.
    _remember_folder_of(file);
}

juce::String UixBase::menu_text_of(const juce::File& file)
{
    const auto name = file.getFileName();
    // Only the last dot cuts, and never a leading one: "Soft.Pad.ext" becomes "SOFT.PAD", and
    // ".init" stays whole as ".INIT".
    const int dot = name.lastIndexOfChar('.');
    return platform::to_upper_case(dot > 0 ? name.substring(0, dot) : name);
}

juce::String UixBase::get_next_preset_file() const
{
    // Held while the list is read: a handler of the browser's own signal could otherwise be its last owner.
    const auto browser = model->get_preset_browser();
    // No browser gives the same empty string as an empty list, which load_if_not_empty() takes as
    // nothing to do.
    return browser != nullptr ? browser->get_next_preset(get_state().get_patch_filename()) : juce::String();
}

juce::String UixBase::get_prev_preset_file() const
{
    // The local copy holds the browser through the call, for the same reason as in
    // get_next_preset_file().
    const auto browser = model->get_preset_browser();
    return browser != nullptr ? browser->get_previous_preset(get_state().get_patch_filename()) : juce::String();
}

void UixBase::load_if_not_empty(const juce::String& path)
{
    if (path.isNotEmpty())
        do_load(juce::File(path));
}

void UixBase::load_prev_preset()
{
    load_if_not_empty(get_prev_preset_file());
}

void UixBase::load_next_preset()
{
    const ScopedLogTimer timer("UixBase::load_next_preset()");
    load_if_not_empty(get_next_preset_file());
}
} // namespace zelk
