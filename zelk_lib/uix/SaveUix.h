#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
class TextLabel;

/// The preset row: the patch name, the save button that turns red while the sound has unsaved changes, previous
/// and next, preset files dropped on the editor, and the main menu behind the burger.
class SaveUix : public UixBase
{
public:
    using UixBase::UixBase;

    void on_ui_timer() override;
    void init_respond_to_pluginstate() override;
    void init_respond_to_useractions() override;
    void init_display() override;

    void show_main_menu();
    [[nodiscard]] juce::PopupMenu add_folder_submenu(const juce::File& folder);
    [[nodiscard]] juce::PopupMenu make_subfolder_menu(const juce::File& folder);
    [[nodiscard]] juce::PopupMenu add_patch_submenu_for_dir(juce::PopupMenu menu, const juce::File& folder,
                                                            bool recursive);

    /// The main menu as the burger would show it.
    [[nodiscard]] juce::PopupMenu build_main_menu();

private:
    void _add_interface_items(juce::PopupMenu& menu);
    void _add_open_items(juce::PopupMenu& menu);

    TextLabel* _patch_name = nullptr;
};
} // namespace zelk
