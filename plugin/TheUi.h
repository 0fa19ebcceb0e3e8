#pragma once

#include "zelk_lib/ui/PluginUi.h"

#include <memory>

namespace zelk
{
class FileExistsDialog;
class PresetDialog;
class SavePresetDialog;
class TheModel;
class TheProcessor;

/// Vusk's editor: the widgets that the layout names, the extra widget types it may use, the main page, the four
/// connectors and the dialogs that they open. On every tick it drives the connectors, keeps the keyboard focus on
/// named widgets and follows the high-contrast setting. Message thread only.
class TheUi final : public PluginUi
{
public:
    explicit TheUi(TheProcessor& processor);
    ~TheUi() override;

    void open_save_dialog(const juce::File& file, std::function<void(const juce::File&)> on_done) override;

    void open_preset_dialog() override;
    void close_preset_dialog() override;
    void show_file_exists_dialog(const juce::File& file, std::function<void(const juce::File&)> on_choice) override;

    [[nodiscard]] const std::shared_ptr<SavePresetDialog>& get_save_dialog() const noexcept { return _save_dialog; }
    [[nodiscard]] const std::shared_ptr<PresetDialog>& get_preset_dialog() const noexcept { return _preset_dialog; }
    [[nodiscard]] const std::shared_ptr<FileExistsDialog>& get_file_exists_dialog() const noexcept
    {
        return _file_exists_dialog;
    }

    /// Whether construction has finished; the tick does nothing before.
    [[nodiscard]] bool is_ready() const noexcept { return _ready; }

private:
    void create_named_widgets();
    void add_widget_factories();
    void create_uixes();
    void colour_look_and_feel();
    void rebuild_uixes() override;
    void clear_uixes() override;
    void on_ui_timer() override;
    void _watch_focus();
    void _follow_high_contrast();

    TheModel* _model;
    std::shared_ptr<SavePresetDialog> _save_dialog;
    std::shared_ptr<PresetDialog> _preset_dialog;
    /// Made at the first question, then asked again and again.
    std::shared_ptr<FileExistsDialog> _file_exists_dialog;
    bool _ready = false;
};
} // namespace zelk
