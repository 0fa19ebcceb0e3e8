#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <memory>

namespace vusk_host
{
/// A failure that ends the program with one line.
struct Failure
{
    juce::String message;
};

/// The plug-in, loaded from its bundle through VST3. Message thread.
class HostedPlugin
{
public:
    /// The bundle beside the program's folder, where the build puts it.
    [[nodiscard]] static juce::File built_bundle();

    /// The plug-in in the bundle. Throws a Failure when the bundle holds none that loads.
    [[nodiscard]] static juce::PluginDescription describe(const juce::File& bundle);

    /// Throws a Failure when the bundle holds no plug-in that loads.
    HostedPlugin(const juce::File& bundle, double sample_rate, int block_size);

    /// Creates one more instance of a plug-in that `describe` found, loading its library again where it has been
    /// unloaded. Throws a Failure.
    HostedPlugin(const juce::PluginDescription& description, double sample_rate, int block_size);

    [[nodiscard]] juce::AudioPluginInstance& instance() noexcept { return *_instance; }

    /// Sets a parameter, named by its id or its name in any case, to a plain value; the bypass takes 0 or 1. Throws a
    /// Failure for an unknown parameter or a value out of its range.
    void set(const juce::String& id, float plain_value);

    /// Hands the preset file to the plug-in, as a host hands it a project's state. Throws a Failure for a file that
    /// holds no whole state of the plug-in.
    void load_preset(const juce::File& file);

    /// The state of the plug-in's component, as a host stores it in a project. Any thread but the audio thread:
    /// these two go to the plug-in directly, not through the framework's host, which would take the message thread.
    [[nodiscard]] juce::MemoryBlock store_state();

    /// Whether the component took the state.
    bool restore_state(const juce::MemoryBlock& state);

private:
    /// The ids of the parameters, as the plug-in's state names them.
    [[nodiscard]] juce::StringArray _parameter_ids();
    [[nodiscard]] Steinberg::Vst::IComponent* _component() const;

    juce::AudioPluginFormatManager _formats;
    std::unique_ptr<juce::AudioPluginInstance> _instance;
};

/// Closes the plug-in libraries that no instance uses any more, which the framework keeps open until it shuts down
/// otherwise. Message thread, with every instance gone.
void unload_plugin_libraries();

/// Keeps the run loop that editors are given alive after the last instance has gone, for the rest of the program:
/// the framework would free it while its event loop may still call it. Message thread.
void keep_editor_run_loop();
} // namespace vusk_host
