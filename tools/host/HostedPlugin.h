#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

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

    /// Throws a Failure when the bundle holds no plug-in that loads.
    HostedPlugin(const juce::File& bundle, double sample_rate, int block_size);

    [[nodiscard]] juce::AudioPluginInstance& instance() noexcept { return *_instance; }

    /// Sets a parameter, named by its id or its name, to a plain value. Throws a Failure for an unknown parameter or
    /// a value out of its range.
    void set(const juce::String& id, float plain_value);

    /// Hands the preset file to the plug-in, as a host hands it a project's state. Throws a Failure.
    void load_preset(const juce::File& file);

private:
    [[nodiscard]] juce::AudioProcessorParameter* _find(const juce::String& id) const;

    juce::AudioPluginFormatManager _formats;
    std::unique_ptr<juce::AudioPluginInstance> _instance;
};
} // namespace vusk_host
