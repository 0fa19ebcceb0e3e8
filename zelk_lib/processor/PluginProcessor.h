#pragma once

#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/ReleasePool.h"
#include "zelk_lib/core/SettingsFile.h"
#include "zelk_lib/processor/CrashDumpWriter.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>
#include <optional>

namespace zelk
{
class Model;
class Playhead;
class UserMessage;
class ZelkUndoManager;

namespace detail
{
/// The message manager's lock while the processor is built and while it is destroyed: on Linux the host does both on
/// a thread of its own, while the framework's message thread goes on. It comes first among the bases, so that it is
/// taken before anything else is built and given back after everything else is gone.
struct MessageThreadHold
{
    std::optional<juce::MessageManagerLock> lock { std::in_place };
};
} // namespace detail

/// The audio processor that the framework's wrapper drives: buses, bypass, programs, the host's chunk, the settings
/// file and the block loop. The product derives from it, defines the parameters and hands it the model.
///
/// Built, destroyed and ticked on the message thread; `processBlock` and `reset` run on the audio thread, where they
/// allocate nothing, take no lock of ours and write no log line.
class PluginProcessor : private LastingHold,
                        private detail::MessageThreadHold,
                        public juce::AudioProcessor,
                        public Logging,
                        public Receiver,
                        private juce::Timer,
                        public juce::VST3ClientExtensions
{
public:
    /// The most samples that the model is given at once.
    static constexpr int block_size = 256;
    static constexpr int voice_count = 64;
    static constexpr float bypass_threshold = 0.5f;
    static constexpr float silence_threshold = 1e-6f;

    PluginProcessor();
    ~PluginProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sample_rate, int max_samples_per_block) override;
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    /// The model's tail at the dials as they are, or 0 while the bypass passes the input through.
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool supportsMPE() const override { return false; }
    bool isMidiEffect() const override { return false; }
    void reset() override;
    juce::AudioProcessorParameter* getBypassParameter() const override { return _bypass.get(); }

    /// Null until the product has built its model.
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return "USE PRESET CHOOSER IN PLUGIN"; }
    void changeProgramName(int, const juce::String&) override {}

    void getStateInformation(juce::MemoryBlock& chunk) override;
    void setStateInformation(const void* data, int size) override;

    bool isBusesLayoutSupported(const BusesLayout& layout) const override;

    void setIHostApplication(Steinberg::FUnknown* host) override;

    /// Empty until the product's constructor has finished.
    [[nodiscard]] std::shared_ptr<Model> get_model() const;

    [[nodiscard]] SettingsFile& get_settings() noexcept { return *_settings; }
    [[nodiscard]] ZelkUndoManager& get_undo_manager() noexcept { return *_undo_manager; }
    [[nodiscard]] const std::shared_ptr<Playhead>& get_playhead() const noexcept { return _playhead; }
    [[nodiscard]] UserMessage& get_user_message() noexcept { return *_user_message; }
    [[nodiscard]] juce::AudioParameterBool& get_bypass() noexcept { return *_bypass; }

    /// Counted by each editor's constructor and destructor.
    [[nodiscard]] std::atomic<int>& get_num_open_editors() noexcept { return _num_open_editors; }

    /// The editor's size as it last stored it; −1 before it has.
    int last_ui_size = -1;

    /// Reloads the settings and copies what the audio thread needs of them. Public so that tests need not wait.
    void timerCallback() override;

protected:
    /// Called by the product once, at the end of its constructor. Ends the construction: the message manager's lock
    /// is given back.
    void set_model(std::shared_ptr<Model> model);

    /// Takes the message manager's lock again and lets the model go. The product calls it first thing in its
    /// destructor.
    void release_model();

    /// The product's editor, or null while it has none.
    virtual juce::AudioProcessorEditor* create_editor() = 0;

    /// Called on every tick after the settings are reloaded.
    virtual void on_timer() {}

private:
    static BusesProperties _stereo_buses();
    void _hold_message_thread();
    void _report_latency();
    void _report_latency_to_host_on_mt();
    void _process_chunks(juce::AudioBuffer<float>& buffer, bool model_runs);

    juce::SharedResourcePointer<ReleasePool> _release_pool;
    juce::SharedResourcePointer<CrashDumpWriter> _crash_dump_writer;
    std::unique_ptr<SettingsFile> _settings;
    std::unique_ptr<ZelkUndoManager> _undo_manager;
    std::shared_ptr<Playhead> _playhead;
    std::unique_ptr<UserMessage> _user_message;
    std::unique_ptr<juce::AudioParameterBool> _bypass;
    std::atomic<int> _num_open_editors { 0 };

    /// Written by the audio thread, and read by the message thread's timer.
    std::atomic<int> _latency_samples { 0 };
    int _reported_latency_samples = 0;
    const bool _report_latency_on_audio_thread;
    bool _prepared = false;
    bool _last_block_silent = true;

    std::shared_ptr<Model> _model;
};
} // namespace zelk
