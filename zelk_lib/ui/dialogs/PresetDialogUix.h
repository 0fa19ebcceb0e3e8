#pragma once

#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
class PresetBrowser;
class TagListWidget;

/// The connector of the preset dialog: clicks in the filter lists, the search word, the favourites switch and
/// "reset" go to the model's preset browser; clicks in the table load a preset, mark it as a favourite, open its menu
/// or close the dialog. Its handlers change no widget but the search field: every widget follows the browser through
/// the display refresh. Message thread only.
class PresetDialogUix : public UixBase
{
public:
    PresetDialogUix(UiKit& dialog_kit, PluginUi& editor);

    UiKit* get_uikit() override { return &_kit; }
    void init_respond_to_ui_state() override;
    void init_respond_to_useractions() override;
    void init_display() override;

    /// Brings the table, the count, the favourites switch and the colours of search and reset in step.
    void update_display();
    /// Fills the filter lists from the filters in the browser's slots.
    void update_slots();

    // What the widgets do.
    void on_tag_toggled(TagListWidget& list, int slot, int row);
    void reset_search_and_selection(int slot);
    void on_search_word_changed(const juce::String& text);
    void clear_search_word();
    void toggle_favourites_filter(int fav_index);
    void load_clicked_preset(const PresetInfo& info);
    void toggle_favourite(const PresetInfo& info);
    void close_dialog();

    // The menu of one preset, and what its items do.
    [[nodiscard]] juce::PopupMenu build_preset_menu(const PresetInfo& info);
    void show_preset_menu(const PresetInfo& info, int index);
    void load_and_show_pack(const juce::File& file);
    void make_init_patch(const juce::File& file);
    void delete_preset(const juce::File& file);

    /// Asks for the new name without blocking; the answer reaches `rename_preset_to`.
    void rename_preset(const PresetInfo& info);

    /// Renames within the preset's folder. A taken name asks the file-exists dialog whether to replace that preset
    /// or to take the next free name; each way the collections follow only a file that has moved.
    void rename_preset_to(const juce::File& preset, const juce::String& typed_name, const juce::String& current_name);

    /// The editor's one file-exists dialog.
    void show_file_exists_dialog(const juce::File& file, std::function<void(const juce::File&)> on_choice);

private:
    void init_respond_to_tag_toggle();
    void init_respond_to_reset();
    [[nodiscard]] std::shared_ptr<PresetBrowser> _browser() const;
    [[nodiscard]] int _favourites_index() const;

    UiKit& _kit;
};
} // namespace zelk
