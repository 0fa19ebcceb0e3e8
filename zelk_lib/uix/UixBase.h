#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/ui/PluginUi.h"
#include "zelk_lib/ui/Uix.h"

#include <functional>
#include <memory>

namespace zelk
{
class ComponentObserver;
class Model;
class SectionHelper;
class TheState;
class UixParamOps;

/// The base of every connector: typed widget lookup with one uniform report, widget setters, mouse wiring, menus,
/// logging, and the preset file actions that menus, buttons and dialogs share. A missing widget is reported in the
/// log and its feature left out; the user sees nothing. Message thread only.
class UixBase : public Uix, public Receiver
{
public:
    UixBase(PluginUi* editor, Model* model);
    ~UixBase() override;

    UiKit* get_uikit() override;

    // Widgets --------------------------------------------------------------------------------------------------------

    /// Null, with a line in the log, for a missing widget or one of another type.
    template <typename T>
    [[nodiscard]] T* get_as(const juce::String& id)
    {
        return UixSet::get_as<T>(*this, id);
    }

    /// Null without a report: for widgets that a layout may leave out.
    [[nodiscard]] juce::Component* find_widget(const juce::String& id);

    /// Logs "ASSERT FAILED at" with the place and the id, once per text for the life of the process.
    static void report_assert(const char* file, int line, const juce::String& id);

    void set_label_text(const juce::String& id, const juce::String& text);
    void set_label_colour(const juce::String& id, const juce::String& colour_name);
    void set_layout_property(const juce::String& id, const juce::String& key, const juce::String& value);
    void set_toggle_state(const juce::String& id, bool on);
    void set_blocked(const juce::String& id, bool blocked);
    void disable_label_editing(const juce::String& id);
    void connect_toggle(const juce::String& id, std::function<void(bool)> handler);
    [[nodiscard]] ComponentObserver* get_observer(const juce::String& id);

    /// The handler runs on the message thread, and only while this connector lives.
    void connect_mouse_down(const juce::String& id, std::function<void()> handler);
    void connect_mouse_up(const juce::String& id, std::function<void()> handler);
    void connect_user_message(const juce::String& id);

    // Menus ----------------------------------------------------------------------------------------------------------

    /// Shows without blocking: at `target`, or at the mouse when it is null. Closes any menu that is open.
    void show_menu_at(const juce::PopupMenu& menu, juce::Component* target, int min_columns = 1);
    void show_menu_at(const juce::PopupMenu& menu, const juce::String& id);

    /// The one way in which connectors and their parameter operations show a menu: the editor, which may be null,
    /// gives the item height, and stands in for a missing target. The menu closes when what it stands on goes away.
    static void show_menu_at(const juce::PopupMenu& menu, juce::Component* target, EditorContext* editor,
                             int min_columns);

    /// A menu action that does nothing once this connector is gone.
    [[nodiscard]] std::function<void()> action(std::function<void()> function);

    // Logging, undo, state and settings ------------------------------------------------------------------------------

    void log(const juce::String& text) const;
    void log_error(const juce::String& text) const;
    void begin_undo_transaction(const juce::String& name);

    [[nodiscard]] TheState& get_state() const;
    [[nodiscard]] juce::String get_patch_name() const;
    void set_patch_name(const juce::String& name);
    void put_setting(const juce::String& key, const juce::var& value);
    void set_setting(const juce::String& key, const juce::var& value);
    void save_settings_if_needed();
    void set_show_tooltips(bool show);
    [[nodiscard]] static bool is_right_button_down();
    [[nodiscard]] static bool is_modifier_down();
    [[nodiscard]] static bool is_context_click() { return is_right_button_down() || is_modifier_down(); }

    // Preset files ---------------------------------------------------------------------------------------------------

    /// Opens the save dialog for the current preset; the chosen file is written through the model.
    void save_preset();
    void open_save_dialog(const juce::File& file, std::function<void(const juce::File&)> on_done);

    /// Lets the user choose any file to write the sound to. Always writes a file of the preset extension.
    void export_preset();
    void load_preset_with_chooser(const juce::StringArray& extensions);

    /// What the export does with the file that the user chose; reported to the user only when it was written.
    void export_to(const juce::File& chosen);

    /// Every path by which the editor loads a preset ends here.
    void do_load(const juce::File& file);

    /// The neighbours of the current preset in the preset browser's list, which wraps around: from outside the list
    /// the first (next) and the last (previous); empty when the list is empty.
    [[nodiscard]] juce::String get_prev_preset_file() const;
    [[nodiscard]] juce::String get_next_preset_file() const;
    void load_if_not_empty(const juce::String& path);
    void load_prev_preset();
    void load_next_preset();

    /// A preset's entry in the menus: its name in capitals, without the extension.
    [[nodiscard]] static juce::String menu_text_of(const juce::File& file);

    /// Where the file choosers open.
    [[nodiscard]] juce::File get_start_folder() const;

    PluginUi* ui;
    Model* model;

    /// The section presets of the sound, and the operations on parameters by id that reach them. Both are null for
    /// a connector without an editor or a model.
    std::unique_ptr<SectionHelper> section_presets;
    std::unique_ptr<UixParamOps> params;

private:
    void _remember_folder_of(const juce::File& file);

    std::unique_ptr<juce::FileChooser> _chooser;
};

/// Reports the place of a failed lookup.
#define ZELK_REPORT_ASSERT(id) ::zelk::UixBase::report_assert(__FILE__, __LINE__, id)
} // namespace zelk
