#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/SettingsFile.h"
#include "zelk_lib/ui/EditorFocus.h"
#include "zelk_lib/ui/UixSet.h"
#include "zelk_lib/ui/layout/LayoutReader.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace zelk
{
class LookAndFeel;
class Model;
class OGL_Layout;
class PluginProcessor;
namespace platform
{
class WindowEndWatch;
}

/// The editor base of the library: the layout reader with the embedded layout text, the main kit "plugin_ui", the
/// connectors, the shared look-and-feel, the interface typeface, the size and scale, and the 50 ms tick. It creates no
/// widget: the product's editor does, and then asks for the first size (`start_uikit_updater`); once a host attaches
/// the editor, the size follows the monitor and the stored scale. Message thread only.
class PluginUi : public juce::AudioProcessorEditor,
                 public EditorContext,
                 public Layoutable,
                 public Logging,
                 private juce::Timer
{
public:
    static constexpr int tick_ms = 50;

    /// The main kit's id of the master layout, which paints the background and over which the dialogs lie.
    static constexpr const char* master_layout_id = "ogl_master";

    explicit PluginUi(PluginProcessor& processor);
    ~PluginUi() override;

    // What widgets and connectors ask of the editor ------------------------------------------------------------------

    juce::Rectangle<int> get_editor_bounds() const override { return getLocalBounds(); }
    ZelkUndoManager& get_undo_manager() override { return *undo_manager; }
    juce::String get_value_text(const juce::String& param_id, float value) override;
    juce::Component* find_widget_for_param_id(const juce::String& param_id) override;

    [[nodiscard]] SettingsFile& get_settings() const;
    [[nodiscard]] std::shared_ptr<Model> get_model() const;
    [[nodiscard]] PluginProcessor& get_processor() const noexcept { return processor; }

    void show_error_message(const juce::String& text);
    void show_info_message(const juce::String& text);

    void add_to_main_kit(const juce::String& id, Layoutable& component) { main_kit.add(id, component); }
    [[nodiscard]] OGL_Layout* get_ogl_layout(const juce::String& id) const;
    [[nodiscard]] OGL_Layout* find_ogl_layout() const;

    /// Paints the master layout's background in software: black in high contrast, else the radial gradient.
    void enable_background_gradient();

    /// Opens the dialog that saves the sound as a user preset, and closes the preset dialog; `on_done` gets the file
    /// to write. The product's editor holds the dialogs.
    virtual void open_save_dialog(const juce::File& file, std::function<void(const juce::File&)> on_done) = 0;

    /// Opens a new preset dialog over the master layout, in place of the one before.
    virtual void open_preset_dialog() = 0;
    /// Closes the preset dialog, if one shows; it lives on until the next opening or the editor's end.
    virtual void close_preset_dialog() = 0;

    /// Asks through the editor's one file-exists dialog; `on_choice` gets the file to write, and runs only while the
    /// editor lives.
    virtual void show_file_exists_dialog(const juce::File& file, std::function<void(const juce::File&)> on_choice) = 0;

    // Size and scale -------------------------------------------------------------------------------------------------

    /// Gives the size from the stored height or scale: before the editor has a parent, on the monitor that it most
    /// likely opens on, which is the size that it answers a host that asks before it shows; once it has a parent, on
    /// the monitor that it stands on.
    void set_plugin_dim();

    /// Scales the unscaled height by `fact`, within the monitor.
    void resize_with_fact(float fact);

    /// The size scaled down, keeping its proportions, so that a host's window frame fits around it inside the area;
    /// truncated to whole pixels. An empty area, as where there is no display, takes any size.
    [[nodiscard]] static juce::Rectangle<int> fit_beside_host_frame(juce::Rectangle<float> size,
                                                                    juce::Rectangle<int> area);

    void store_crt_ui_dimensions();
    void store_ui_scale(float scale);

    /// The usable area of the monitor that shows the editor; empty where there is no display.
    [[nodiscard]] juce::Rectangle<int> get_max_area() const;
    /// From the smallest scale to twice the monitor, or twice a common monitor where there is no display, at the
    /// layout's aspect ratio. Returns `get_max_area`.
    juce::Rectangle<int> set_resize_limits();
    [[nodiscard]] static int get_unscaled_height(juce::Rectangle<int> area);

    void parentHierarchyChanged() override;
    void resized() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

    /// The 50 ms tick. Public so that tests need not wait.
    void timerCallback() override;

    /// Where there is no monitor, the resize limits reach as far as on one of this size.
    static constexpr int stand_in_monitor_width = 1024, stand_in_monitor_height = 800;
    static constexpr int max_unscaled_height = 800;
    static constexpr float min_scale = 0.25f;
    /// The resize limits are this many monitors; four times it is the largest scale.
    static constexpr int max_size_factor = 2;

    LayoutReader layout_reader;
    UiKit main_kit { "plugin_ui" };
    PluginProcessor& processor;
    ZelkUndoManager* undo_manager;
    const bool open_gl_disabled;
    std::shared_ptr<UixSet> uixes = std::make_shared<UixSet>();

    bool store_size_enabled = false;
    juce::Component* last_focused = nullptr;
    int parent_changes = 0;
    const bool no_stored_height;
    bool first_sizing = true;
    int stored_height = -1;
    int unscaled_height = -1;
    LookAndFeel* look_and_feel;

protected:
    virtual bool on_key_pressed(const juce::KeyPress&) { return false; }
    virtual void rebuild_uixes() = 0;
    virtual void clear_uixes() = 0;
    virtual void on_ui_timer() {}

    /// Gives the first size. The reader builds each kit once, so there are no rebuild hooks to install.
    void start_uikit_updater();

private:
    void _on_resized();
    void _make_resizable();
    [[nodiscard]] float _read_scale() const;
    /// The stored height, or the area's unscaled height at the stored scale, fitted beside a host's window frame.
    [[nodiscard]] juce::Rectangle<int> _opening_size(juce::Rectangle<int> area) const;
    /// Whether the host has destroyed the editor's window before removing the editor; the tick stops at the first
    /// sign of it.
    [[nodiscard]] bool _has_lost_window();

    std::unique_ptr<platform::WindowEndWatch> _window_watch;
    void* _watched_window = nullptr;

    EditorFocus _focus { *this };
};
} // namespace zelk
