/*
 * Assembles the parameters, modulation, state and undo of one instance, and routes presets and
 * host chunks into them. Loads and saves go through _state, while the settings, the last save time
 * and the preset browser are brought up to date around them. A load is framed by _on_load_begin
 * and by _load_settling, which brings _on_load_end later. Requests reach the audio thread through
 * atomic flags: _cut_tail is copied from the settings, and _reset_requested is taken before the
 * next chunk. A derived product completes the model with set_plugin_state and set_preset_library.
 */
#include "zelk_lib/processor/Model.h"

#include "zelk_lib/core/AsyncCaller.h"
#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/dsp/Playhead.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/params/modulation/ModSrcProvider.h"
#include "zelk_lib/params/modulation/ModSrcRegistry.h"
#include "zelk_lib/params/modulation/ModStripState.h"
#include "zelk_lib/params/modulation/ModulationRegistry.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/PluginStateBase.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"

namespace zelk
{
namespace
{
// Kept apart from the empty string, which is a valid answer for a file directly in the folder;
// save_to_file compares with it before it stores a sub-folder.
constexpr auto outside_user_presets = "<>";

juce::PropertiesFile::Options last_saved_options()
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.ignoreCaseOfKeyNames = false;
    return options;
}
} // namespace

// Members are built in the order of their declaration, so _load_settling and _undo_manager must
// stay declared ahead of _state, which is handed both. create_parameter_layout receives this
// before _params_state, _param_registry and _state exist, so it must not reach for them through
// the model. The modulation objects and the parameter registry share one _mod_sys.
Model::Model(PluginProcessor& processor)
    : Logging { processor.get_instance_id() },
      _processor { processor },
      _block_size { PluginProcessor::block_size },
      _voice_count { PluginProcessor::voice_count },
      _undo_manager { processor.get_undo_manager() },
      _output { std::make_unique<StereoBlock>(_block_size) },
      _params_state { std::make_shared<juce::AudioProcessorValueTreeState>(
          processor, &_undo_manager, PluginSpec::get_plugin_name(), create_parameter_layout(this)) },
      _mod_sys { std::make_shared<IModSys>() },
      _mod_src_registry { std::make_shared<ModSrcRegistry>(_mod_sys) },
      _mod_src_provider { std::make_shared<ModSrcProvider>(_mod_sys) },
      _state_lock { std::make_shared<LockWithCounter>() },
      _param_registry { std::make_shared<ParamRegistry>(*_params_state, &_undo_manager, _voice_count, _mod_sys) },
      _state { std::make_shared<TheState>(TheState::Host { processor.get_instance_id(), processor.get_user_message(),
                                                           processor.get_num_open_editors(), _load_settling,
                                                           &processor.get_bypass() },
                                          _state_lock, *_params_state, _undo_manager) },
      _param_locks { processor.get_settings() },
      _modulation_registry { std::make_shared<ModulationRegistry>(_state_lock, &_undo_manager, _mod_sys) },
      _mod_strip_state { std::make_shared<ModStripState>(_mod_sys) },
      _last_saved { PluginSpec::ensure_directory(PluginSpec::get_user_folder()).getChildFile("last_saved.prop"),
                    last_saved_options() }
{
    log_static("Plugin has " + juce::String(_param_registry->count_host_params()) + " host parameters.");
    AsyncCaller::get_instance();
    _preset_start_folder.set(get_user_patch_save_dir());
    _load_settling._on_settled.connect(this, [this] { _on_load_end.emit(); });
    // Each new undo transaction counts as one user action under its name; the destructor logs and
    // saves the totals.
    _undo_manager._on_new_transaction.connect(this, [this](const juce::String& name)
                                              { count_user_action(_session_stats, name); });
}

Model::~Model()
{
    // The links go first, so that no signal calls into a model that is being taken apart and the
    // counts stand still while they are saved.
    unlink_all();
    log_user_stats(_session_stats, "session");
    save_user_stats(_session_stats);
}

juce::String Model::value_to_string(const juce::String&, float) const
{
    return {};
}

std::shared_ptr<PluginParam> Model::get_param(const juce::String& id) const
{
    return _param_registry->get_param(id);
}

std::shared_ptr<Playhead> Model::get_playhead() const
{
    return _processor.get_playhead();
}

SettingsFile& Model::get_settings() const
{
    return _processor.get_settings();
}

bool Model::get_setting_bool(const juce::String& key, bool default_value) const
{
    return get_settings().getBoolValue(key, default_value);
}

void Model::set_setting(const juce::String& key, const juce::var& value)
{
    get_settings().setValue(key, value);
}

void Model::set_show_tooltips(bool show)
{
    set_setting(SettingsKeys::SHOW_TOOLTIPS, show);
}

juce::File Model::get_user_patch_save_dir() const
{
    const auto path = get_settings().getValue(SettingsKeys::USER_PATCH_SAVE_DIR);
    // A missing or relative setting falls back to the user presets folder, since juce::File
    // expects an absolute path.
    return juce::File::isAbsolutePath(path) ? juce::File { path } : PluginSpec::get_user_presets_folder();
}

juce::File Model::get_patch_file() const
{
    const auto path = _state->get_patch_filename();
    // After a host chunk the stored name is empty, which ends in the invalid File here.
    return juce::File::isAbsolutePath(path) ? juce::File { path } : juce::File {};
}

juce::String Model::get_user_preset_subdir(const juce::File& file)
{
    const auto folder = PluginSpec::get_user_presets_folder();
    const auto parent = file.getParentDirectory();
    if (platform::same_path(parent, folder))
        return {};
    // Looks one level deep: "Bass/a" below the presets folder gives "Bass", but "Bass/Deep/a"
    // counts as outside.
    if (platform::same_path(parent.getParentDirectory(), folder))
        return parent.getFileName();
    return outside_user_presets;
}

bool Model::save_to_file(const juce::File& file, bool remember)
{
    // Sent before the write, so listeners hear of a save even if it then fails.
    _on_save.emit(file);
    if (!_state->save_state_to_file(file, remember))
        return false;

    if (const auto subdir = get_user_preset_subdir(file); subdir != outside_user_presets)
    {
        log("Store last rescently used user-preset-subdir: " + subdir);
        set_setting(SettingsKeys::LAST_USER_PRESET_SUBDIR, subdir);
    }
    // Unlike the sub-folder, the time is stored for a file outside the user presets folder too.
    _store_save_time();

    // Stepping on from a preset just saved finds its neighbours at once.
    if (const auto& browser = _preset_library.browser;
        browser != nullptr && browser->get_all_presets().take_in_saved(file))
        browser->update();
    return true;
}

void Model::_store_save_time()
{
    // Milliseconds since 1970, kept as text in a properties file of its own, apart from the
    // settings.
    _last_saved.setValue("last_time", juce::String(juce::Time::currentTimeMillis()));
}

// Works in a fixed order: ask for a reset, announce the load, mark it as running, replace the
// state, ask for a reset again, and let the load settle. The locked ids are fetched at the moment
// of the load, through the virtual get_locked_param_ids, so a product can add its own.
bool Model::set_plugin_state_from_file(const juce::File& file, bool remember, std::function<void()> on_loaded)
{
    request_reset();
    _on_load_begin.emit();
    _load_settling.begin();

    // Runs while the load is still one undo step.
    struct LoadedCallback : Receiver
    {
        // Ends the link when this function returns. The connected lambda holds on_loaded by
        // reference and must not be called after that.
        ~LoadedCallback() override { unlink_all(); }
    } callback;
    if (on_loaded)
        _state->_on_set_state_transaction_end.connect(&callback, [&on_loaded] { on_loaded(); });

    const bool loaded = _state->set_plugin_state_from_file(file, remember, false, get_locked_param_ids());
    // The audio thread may have served the first request while the load was still going on, so
    // sound made from the old state could remain without a second one.
    request_reset();

    // Reached after a failed load too, so that each begin has its end.
    _load_settling.end();
    return loaded;
}

void Model::load_init_patch()
{
    const auto factory_file = PluginSpec::get_init_patch_file();
    // Without the setting this is the factory file's own path. The fallback below is therefore
    // taken when the stored path is relative or names no existing file, or when the factory file
    // itself is missing.
    const auto path = get_settings().getValue(SettingsKeys::INIT_PATCH, factory_file.getFullPathName());

    auto file = factory_file;
    if (juce::File::isAbsolutePath(path) && juce::File { path }.existsAsFile())
        file = juce::File { path };
    else
        log("There is no init patch specified by user - use the one from factory instead");

    // Checked again because the factory file was taken unseen in the fallback.
    if (file.existsAsFile())
        set_plugin_state_from_file(file, false);
    else
        log_error("The init file does not exist - cant init.");
}

void Model::set_preset_library(PresetLibrary library)
{
    _preset_library = std::move(library);
    if (_preset_library.collections != nullptr)
        _preset_library.collections->_on_failure.connect(this, [this](const juce::String& text)
                                                         { _processor.get_user_message().show_warning(text); });
}

void Model::set_state_from_host_chunk(const void* data, int size)
{
    _state->load_plugin_state(data, size, false, {});

    // A host chunk names no file: the tree and the state's last file both forget the preset's. The tree and those who
    // follow it belong to the message thread. A host's thread has the name forgotten there, after the chunk, which may
    // still wait to be applied when the message thread was busy.
    const auto forget_file = weakly(this, [this] { _state->set_patch_filename({}, true); });
    // On the message thread the name is gone before this returns; from another thread it goes some
    // time later.
    if (on_message_thread())
        forget_file();
    else
        juce::MessageManager::callAsync(forget_file);
}

void Model::reset_if_requested() noexcept
{
    if (_reset_requested.exchange(false))
        reset();
}

void Model::update_cut_tail()
{
    // The processor's timer calls this about once a second, so a changed setting takes up to that
    // long to reach the audio thread.
    _cut_tail.exchange(get_setting_bool(SettingsKeys::CUT_TAIL_AT_DAW_STOP, false));
}

void Model::check_cut_tail() noexcept
{
    // Runs just before reset_if_requested in each chunk, so a stop resets the model before the
    // same chunk is processed.
    if (_cut_tail.load() && _processor.get_playhead()->has_stop_edge())
        request_reset();
}

void Model::set_plugin_state(std::shared_ptr<PluginStateBase> plugin_state)
{
    // The state is given plain pointers, while ownership stays with the members here. Replacing
    // _plugin_state later could destroy a part whose address the state still holds.
    _plugin_state = std::move(plugin_state);
    _state->add_listener(_param_registry.get());
    _state->add_part(_plugin_state.get());
}
} // namespace zelk
