/*
 * Connects the host to the model: it runs the host's audio through the model in chunks, reports
 * latency and tail, and passes state chunks on. The model arrives through set_model and may be
 * absent, which the host's calls allow for. processBlock updates the playhead, then
 * _process_chunks serves resets and overwrites the buffer in place, unless the model is bypassed
 * or not ready. The latency found there goes into an atomic and is told to the host from the audio
 * thread or from the timer, depending on the host. The timer also rereads the settings.
 */
#include "zelk_lib/processor/PluginProcessor.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/SimdCheck.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/dsp/Playhead.h"
#include "zelk_lib/dsp/ScopedFlushToZero.h"
#include "zelk_lib/dsp/StereoBlock.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/TheState.h"

namespace zelk
{
namespace
{
// Bounds how late a changed setting, or a latency told from the message thread, takes effect:
// about a second.
constexpr int timer_interval_ms = 1000;

/// These hosts hear of a latency change only from the audio thread.
bool reports_latency_on_audio_thread()
{
    const juce::PluginHostType host;
    return host.isAbletonLive() || host.isCubase() || host.isNuendo();
}

/// When this file was compiled, in the framework's date-and-time text. The framework's own compilation date would name
/// the day that the framework was built, which is not the product's.
juce::String build_time_text()
{
    constexpr const char* months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const juce::String date { __DATE__ }; // "Mmm dd yyyy", the day padded with a space
    const juce::String time { __TIME__ }; // "hh:mm:ss"

    // Three letters a month turn the position into the zero-based month that juce::Time takes:
    // "Mar" is found at 6 and gives 2.
    const int month = juce::String(months).indexOf(date.substring(0, 3)) / 3;
    const juce::Time built { date.substring(7).getIntValue(),           month,
                             date.substring(4, 6).trim().getIntValue(), time.substring(0, 2).getIntValue(),
                             time.substring(3, 5).getIntValue(),        time.substring(6, 8).getIntValue() };
    return built.toString(true, true);
}

bool is_silent(const float* samples, int count) noexcept
{
    // One sample at the threshold already counts as sound; an empty range is silent.
    for (int i = 0; i < count; ++i)
        if (std::abs(samples[i]) >= PluginProcessor::silence_threshold)
            return false;
    return true;
}
} // namespace

juce::AudioProcessor::BusesProperties PluginProcessor::_stereo_buses()
{
    return BusesProperties()
        .withInput("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput("Output", juce::AudioChannelSet::stereo(), true);
}

PluginProcessor::PluginProcessor()
    : juce::AudioProcessor { _stereo_buses() },
      _settings { std::make_unique<SettingsFile>(PluginSpec::get_settings_file(), PluginSpec::get_settings_options()) },
      _report_latency_on_audio_thread { reports_latency_on_audio_thread() }
{
    open_log_instance();
    _undo_manager = std::make_unique<ZelkUndoManager>(get_instance_id());
    _playhead = std::make_shared<Playhead>();
    _user_message = std::make_unique<UserMessage>();
    _bypass = std::make_unique<juce::AudioParameterBool>(juce::ParameterID { "byps", 0 }, "Bypass", false);

    log("Loaded as " + juce::String(getWrapperTypeDescription(wrapperType)));
    log("COMPILATION TIMESTAMP: --------------------- " + build_time_text() + " ---------------------------------");

    // Both findings are only logged, and loading goes on.
    if (!cpu_meets_simd_requirement())
        log_error("CPU does not support SIMD version of the plugin. ");
    if (run_simd_self_test_once())
        log_error("Implementation error(s) in SIMD. ");

    // Started last, when the members that the callback uses are in place.
    startTimer(timer_interval_ms);
}

PluginProcessor::~PluginProcessor()
{
    // With the message thread held, no timer callback can run beside the steps below. The timer
    // stops before the model goes, since its callback uses the model.
    _hold_message_thread();
    unlink_all();
    stopTimer();
    release_model();
}

const juce::String PluginProcessor::getName() const
{
    return PluginSpec::get_product_name();
}

void PluginProcessor::set_model(std::shared_ptr<Model> model)
{
    _model = std::move(model);
    // Lets the message thread go on once the model is in place; release_model takes the lock
    // again.
    lock.reset();
}

void PluginProcessor::_hold_message_thread()
{
    // Emplacing over a lock already held would release it first and open a gap, so a second call
    // leaves it alone.
    if (!lock.has_value())
        lock.emplace();
}

void PluginProcessor::release_model()
{
    _hold_message_thread();
    // A repeated call ends here, with the message thread still held.
    if (_model == nullptr)
        return;
    // Raised before the pointer is dropped, so that work watching the flag can stop while the
    // model still exists. Another holder of the shared pointer can keep the model alive beyond the
    // reset.
    _model->set_shutting_down();
    _model.reset();
}

double PluginProcessor::getTailLengthSeconds() const
{
    const auto* model = _model.get();
    // The cast is needed because AudioParameterBool makes its getValue private, while the base
    // class has it public.
    const bool bypassed = static_cast<const juce::AudioProcessorParameter&>(*_bypass).getValue() >= bypass_threshold;
    return model != nullptr && !bypassed ? model->get_tail_seconds() : 0.0;
}

std::shared_ptr<Model> PluginProcessor::get_model() const
{
    return _model;
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return _model != nullptr ? create_editor() : nullptr;
}

// The host's maximum block size is only logged, since _process_chunks cuts a block of any length
// into pieces of at most block_size.
void PluginProcessor::prepareToPlay(double sample_rate, int max_samples_per_block)
{
    log("prepareToPlay: sample_rate=" + juce::String(sample_rate)
        + "max_samples_per_block=" + juce::String(max_samples_per_block));
    if (_model != nullptr)
        _model->prepare(sample_rate);
    // Set after the model is prepared, because processBlock takes it as leave to run the model.
    _prepared = true;
}

void PluginProcessor::reset()
{
    if (_model != nullptr)
        _model->reset();
}

void PluginProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Before the first prepare the model has no rate to run at, and the host's audio passes unchanged.
    if (_model == nullptr || !_prepared)
    {
        // What stays in this buffer would go back to the host as MIDI output.
        midi.clear();
        return;
    }

    const auto latency_samples = _model->get_latency_samples();
    _latency_samples.store(latency_samples, std::memory_order_relaxed);
    // _last_block_silent still describes the previous block here. While that one sounded, the
    // change stays pending and is tried again with the next block.
    if (_report_latency_on_audio_thread && latency_samples != _reported_latency_samples && _last_block_silent)
        _report_latency();

    const ScopedFlushToZero flush_to_zero;
    // An empty block has no chunk that would look at the transport's edges, so the playhead is
    // left as it was.
    if (buffer.getNumSamples() > 0)
        _playhead->update(getPlayHead());

    // If this is false, the input stays in the buffer unchanged, but resets are still served.
    const bool model_runs =
        static_cast<const juce::AudioProcessorParameter&>(*_bypass).getValue() < bypass_threshold && _model->is_ready();
    _process_chunks(buffer, model_runs);
    midi.clear();
}

void PluginProcessor::_process_chunks(juce::AudioBuffer<float>& buffer, bool model_runs)
{
    _last_block_silent = true;
    // Without two channels nothing is read or written, but the transport's edges and the resets are served as ever.
    const bool has_stereo = buffer.getNumChannels() >= 2;
    float* left = has_stereo ? buffer.getWritePointer(0) : nullptr;
    float* right = has_stereo ? buffer.getWritePointer(1) : nullptr;
    auto& output = _model->get_output();

    for (int offset = 0, chunk = 0; offset < buffer.getNumSamples(); ++chunk)
    {
        // An edge belongs to the first chunk only; otherwise one stop would ask for a reset in
        // each chunk of the block.
        if (chunk == 1)
            _playhead->clear_edges();

        // With a block_size of 512, a block of 1200 samples would run as 512, 512 and 176.
        const int count = std::min(buffer.getNumSamples() - offset, block_size);
        _model->check_cut_tail();
        _model->reset_if_requested();
        if (!has_stereo)
        {
            offset += count;
            continue;
        }

        StereoBlock block { left + offset, right + offset, count };
        if (model_runs)
        {
            _model->process(block, count);
            // The block points into the host's buffer, so copying the model's output there
            // replaces the input.
            std::copy_n(output.left(), count, block.left());
            std::copy_n(output.right(), count, block.right());
        }

        // Judges what the host will hear, passed-through input included. After the first sounding
        // chunk the rest need no scan.
        if (_last_block_silent)
            _last_block_silent = is_silent(block.left(), count) && is_silent(block.right(), count);
        offset += count;
    }
}

void PluginProcessor::_report_latency()
{
    const auto latency_samples = _latency_samples.load(std::memory_order_relaxed);
    // The choice between audio thread and timer is fixed at construction, so the reported value is
    // updated from one side only.
    if (latency_samples == _reported_latency_samples || !_prepared)
        return;
    setLatencySamples(latency_samples);
    _reported_latency_samples = latency_samples;
}

void PluginProcessor::_report_latency_to_host_on_mt()
{
    const auto latency_samples = _latency_samples.load(std::memory_order_relaxed);
    if (latency_samples == _reported_latency_samples)
        return;
    _report_latency();
    log_static("Report latency _latency_samples.get_value()=" + juce::String(latency_samples));
}

void PluginProcessor::timerCallback()
{
    // Comes first, so that on_timer and the cut-tail copy below see what other instances have
    // written to the file.
    _settings->reload();
    on_timer();
    if (!_report_latency_on_audio_thread)
        _report_latency_to_host_on_mt();
    if (_model != nullptr)
        _model->update_cut_tail();
}

void PluginProcessor::getStateInformation(juce::MemoryBlock& chunk)
{
    log("received call for getStateInformation");
    // The local shared pointer keeps the model alive until the call is over; without a model the
    // chunk is left untouched.
    if (const auto model = get_model())
        model->get_state()->store_plugin_state(chunk, false);
}

void PluginProcessor::setStateInformation(const void* data, int size)
{
    log("received call for set_plugin_state");
    if (const auto model = get_model())
        model->set_state_from_host_chunk(data, size);
}

bool PluginProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();
    // Accepts a layout with both main buses off, which _process_chunks meets as a buffer without
    // two channels. Otherwise both must be stereo, so mono to stereo is refused.
    if (input.isDisabled() && output.isDisabled())
        return true;
    return output == juce::AudioChannelSet::stereo() && input == output;
}

void PluginProcessor::setIHostApplication(Steinberg::FUnknown*)
{
    log_static("setIHostApplication called");
}
} // namespace zelk
