#pragma once

#include "zelk_lib/core/FileProperty.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/params/ISectionModel.h"
#include "zelk_lib/params/ParamDescription.h"
#include "zelk_lib/params/ParamLocks.h"
#include "zelk_lib/presets/PresetLibrary.h"
#include "zelk_lib/state/LoadSettling.h"
#include "zelk_lib/state/UserStats.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <memory>

namespace zelk
{
class LockWithCounter;
class ModSrcProvider;
class ModSrcRegistry;
class ModStripState;
class ModulationRegistry;
class ParamRegistry;
class Playhead;
class PluginParam;
class PluginProcessor;
class PluginStateBase;
class StereoBlock;
class TheState;
class ZelkUndoManager;
struct IModSys;

/// Everything that makes up the sound of one instance, and its way to and from presets. The product derives from it
/// and adds the audio path.
///
/// Built and destroyed on the message thread, under the message manager's lock. The processor calls `prepare`,
/// `process`, `get_latency_samples`, `is_ready` and `reset` on the audio thread; everything else belongs to the
/// message thread, unless it says otherwise.
class Model : public Logging, public Value2StringAccessor, public ISectionModel, public Receiver
{
public:
    /// The parameter table must be complete: the host parameters are built from it here.
    explicit Model(PluginProcessor& processor);
    ~Model() override;

    // The audio side, which the processor drives.
    [[nodiscard]] juce::String value_to_string(const juce::String& id, float value) const override;
    virtual void prepare(double sample_rate) = 0;

    /// Leaves its output in `_output`. Up to `max_chunk_samples` at once.
    virtual void process(StereoBlock& /*block*/, int /*count*/) noexcept {}
    virtual void process_midi(juce::MidiBuffer& /*midi*/, int /*count*/) noexcept {}
    [[nodiscard]] virtual int get_latency_samples() const noexcept = 0;
    /// How long the output goes on once the input stops; infinity for longer than a host should wait. Any thread,
    /// the audio thread too: it neither allocates nor locks.
    [[nodiscard]] virtual double get_tail_seconds() const noexcept { return 0.0; }
    [[nodiscard]] virtual bool is_ready() const noexcept { return true; }
    virtual void reset() noexcept = 0;

    /// The ids that the switched-on parameter locks keep while a preset is loaded.
    [[nodiscard]] virtual juce::StringArray get_locked_param_ids() const { return _param_locks.get_locked_param_ids(); }

    [[nodiscard]] std::shared_ptr<PluginParam> get_param(const juce::String& id) const;
    [[nodiscard]] juce::AudioProcessorValueTreeState& get_params_state() const noexcept { return *_params_state; }
    [[nodiscard]] const std::shared_ptr<ParamRegistry>& get_param_registry() const noexcept { return _param_registry; }
    [[nodiscard]] const std::shared_ptr<TheState>& get_state() const noexcept { return _state; }
    [[nodiscard]] ParamLocks& get_param_locks() noexcept { return _param_locks; }
    [[nodiscard]] std::shared_ptr<Playhead> get_playhead() const;

    // Settings, shared by all instances through the settings file.
    [[nodiscard]] SettingsFile& get_settings() const;
    [[nodiscard]] bool get_setting_bool(const juce::String& key, bool default_value) const;

    /// Saves the settings file at once.
    void set_setting(const juce::String& key, const juce::var& value);
    void set_show_tooltips(bool show);

    [[nodiscard]] juce::File get_user_patch_save_dir() const;

    /// Where the preset file choosers open: the settings' folder at first, then the folder of each load and export.
    /// It lasts as long as the model, so an editor opened again starts there too; it is not written to the settings.
    [[nodiscard]] FileProperty& get_preset_start_folder() noexcept { return _preset_start_folder; }

    /// The preset that the sound came from; none when it came from the host.
    [[nodiscard]] juce::File get_patch_file() const;

    /// The sub-folder of the user presets folder that holds the file: empty directly in it, "<>" elsewhere.
    [[nodiscard]] static juce::String get_user_preset_subdir(const juce::File& file);

    /// Writes a preset. Only a preset that was saved counts as the last one, for its sub-folder and its time.
    bool save_to_file(const juce::File& file, bool remember);

    /// Loads a preset, keeping the locked parameters. `on_loaded` runs once the new state is in place. False, with
    /// the sound unchanged, when the file cannot be read.
    bool set_plugin_state_from_file(const juce::File& file, bool remember, std::function<void()> on_loaded = {});

    /// Loads the init patch of the settings, or else the factory's.
    void load_init_patch();

    [[nodiscard]] std::shared_ptr<PresetBrowser> get_preset_browser() const { return _preset_library.browser; }
    [[nodiscard]] std::shared_ptr<PresetCollectionGroup> get_collections() const { return _preset_library.collections; }

    /// Takes the host's chunk, on any thread; the sound then belongs to no preset file, as soon as the message thread
    /// has applied the chunk.
    void set_state_from_host_chunk(const void* data, int size);

    /// True from the start of a load until it has settled, a moment after the last one: a preset's, or the host's.
    /// Any thread.
    [[nodiscard]] bool is_loading() const noexcept { return _load_settling.is_settling(); }
    /// Where loads are marked: a load of the whole sound by other means marks itself here too.
    [[nodiscard]] LoadSettling& get_load_settling() noexcept { return _load_settling; }

    /// Any thread. The audio thread resets the model before its next chunk.
    void request_reset() noexcept { _reset_requested.store(true); }

    /// Takes the request with one exchange, so that one made meanwhile is served next time. Audio thread.
    void reset_if_requested() noexcept;

    /// Copies the setting "CUT_TAIL_AT_DAW_STOP" for the audio thread.
    void update_cut_tail();

    /// Requests a reset when the transport has just stopped and the tail is to be cut. Audio thread.
    void check_cut_tail() noexcept;

    void set_shutting_down() noexcept { _shutting_down.store(true); }
    [[nodiscard]] const std::atomic<bool>& get_shutting_down_flag() const noexcept { return _shutting_down; }

    /// Where `process` leaves each chunk. Audio thread.
    [[nodiscard]] StereoBlock& get_output() noexcept { return *_output; }

    Signal<> _on_load_begin { "Model::_on_load_begin" };
    Signal<> _on_load_end { "Model::_on_load_end" }; ///< Once the last load has settled.
    Signal<juce::File> _on_save { "Model::_on_save" };

protected:
    /// Registers the product's part of the state. Call it once, from the product's constructor.
    void set_plugin_state(std::shared_ptr<PluginStateBase> plugin_state);

    /// Call it once, from the product's constructor. The library stops watching its folders once the model is
    /// shutting down, and goes first when the model is destroyed.
    /// A change to a collection that fails is told on the message line.
    void set_preset_library(PresetLibrary library);

    PluginProcessor& _processor;
    const int _block_size;
    const int _voice_count;
    double _sample_rate = -1.0;

    std::atomic<bool> _reset_requested { false };
    std::atomic<bool> _cut_tail { false };

private:
    void _store_save_time();

    UserStats _session_stats;
    std::atomic<bool> _shutting_down { false };

    /// A timer of the model's own, so that none outlives it, nor the state, nor the library.
    LoadSettling _load_settling;

    ZelkUndoManager& _undo_manager;
    std::unique_ptr<StereoBlock> _output;
    std::shared_ptr<juce::AudioProcessorValueTreeState> _params_state;
    std::shared_ptr<IModSys> _mod_sys;
    std::shared_ptr<ModSrcRegistry> _mod_src_registry;
    std::shared_ptr<ModSrcProvider> _mod_src_provider;
    std::shared_ptr<LockWithCounter> _state_lock;
    std::shared_ptr<ParamRegistry> _param_registry;
    std::shared_ptr<TheState> _state;
    ParamLocks _param_locks;
    std::shared_ptr<ModulationRegistry> _modulation_registry;
    std::shared_ptr<ModStripState> _mod_strip_state;
    std::shared_ptr<PluginStateBase> _plugin_state;
    SettingsFile _last_saved;
    FileProperty _preset_start_folder;
    PresetLibrary _preset_library;
};
} // namespace zelk
