#pragma once

#include "zelk_lib/params/FloatValue.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zelk
{
/// A value that lives in a parameter of the host.
///
/// Automation arrives on the audio thread, where no signal may be emitted. A change on any thread but the message
/// thread is therefore only noted, for the registry's timer to announce. set_value01() may be called on any thread.
class HostParameter final : public FloatValue, private juce::AudioProcessorParameter::Listener
{
public:
    /// Without `forward_any_thread`, what the host changes on other threads is never announced.
    HostParameter(juce::AudioParameterFloat& param, int decimals, bool forward_any_thread);
    ~HostParameter() override;

    [[nodiscard]] float get_value() const noexcept override { return _param.get(); }
    [[nodiscard]] float get_default01() const noexcept override;
    [[nodiscard]] const juce::NormalisableRange<float>& get_range() const noexcept override { return _param.range; }

    void set_value(float value01) override { set_value01(value01); }
    void set_value01(float value01) override;
    void begin_gesture() override { _param.beginChangeGesture(); }
    void end_gesture() override { _param.endChangeGesture(); }

    /// Emits the latest value if another thread has changed it since the last call.
    void announce_pending_change();

    /// Lets go of the host's parameter. After this, the object may outlive it, though only to be destroyed.
    void disconnect();

private:
    void parameterValueChanged(int index, float value01) override;
    void parameterGestureChanged(int index, bool starting) override;

    juce::AudioParameterFloat& _param;
    const bool _forward_any_thread;
    bool _connected = true;
    std::atomic<bool> _change_pending { false };
};
} // namespace zelk
