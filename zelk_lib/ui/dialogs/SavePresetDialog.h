#pragma once

#include "zelk_lib/ui/dialogs/DialogUix.h"
#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <functional>

namespace zelk
{
class Model;
class PluginUi;
class TextLabel;

/// The overlay in which the user saves the sound as a user preset: the name, the sub-folder below the user presets
/// folder, generated names, and SAVE, VERSIONIZE, OVERWRITE or CLOSE. It writes no file: it hands the target, which
/// always lies in the user presets folder or in a direct sub-folder of it, to `on_done`. Message thread only.
class SavePresetDialog : public V_Layout
{
public:
    explicit SavePresetDialog(PluginUi& editor);
    ~SavePresetDialog() override;

    /// Does nothing without `on_done`.
    void init(const juce::File& file, std::function<void(const juce::File&)> on_done);

    void show();
    void close();
    [[nodiscard]] bool is_shown() const;
    void refresh();

    [[nodiscard]] juce::String get_directory() const;
    void set_directory(const juce::String& directory);

    /// Becomes the sound's patch name at once.
    void set_name(const juce::String& name);

    /// Where a save would write; none for a name or a folder that is no direct child of its place.
    [[nodiscard]] juce::File get_target_file(const juce::String& name, const juce::String& directory) const;
    [[nodiscard]] juce::File get_current_target() const;

    /// The sub-folders as the menu names them: in capitals, but those that differ only in letter case as written.
    [[nodiscard]] static juce::StringArray get_subfolder_names();
    void create_subfolder();

    /// The menu of the sub-folders, as the burger shows it.
    [[nodiscard]] juce::PopupMenu build_directory_menu();
    void show_directory_menu();
    void show_name_suggestions();

    void _on_save();
    void _on_overwrite();
    void _on_cancel();

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    UiKit kit { "SavePresetDialog" };

private:
    void init_uix();
    void _update_save_button(const juce::String& typed_name, const juce::String& directory);
    void _hand_over(const juce::File& target);
    [[nodiscard]] TextLabel* _label(const juce::String& id) const;
    [[nodiscard]] juce::String _patch_name() const;
    [[nodiscard]] juce::String _folder_name(const juce::String& shown) const;

    PluginUi& _editor;
    Model* _model;
    TagsDialogUix _tags_uix;
    AuthorDialogUix _author_uix;
    NamedColour _back_clr { "trans_dark" };
    float _center_h = 0.6f, _center_w = 0.5f;
    std::function<void(const juce::File&)> _on_done;
    juce::String _chosen_folder; ///< the sub-folder last chosen from the menu or started in, in its letter case
    bool _was_shown = false;
};
} // namespace zelk
