#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zelk
{
/// Glides to each new target in 20 ms; the first target, and the first after `request_jump`, is taken at once.
/// Audio thread only.
class LinearRamp
{
public:
    /// Sets the length of a glide for this rate, and ends the glide that is under way.
    void reset(double sample_rate) noexcept { _value.reset(sample_rate, ramp_seconds); }

    void request_jump() noexcept { _jump = true; }

    void set_target(float target) noexcept
    {
        if (std::exchange(_jump, false))
            _value.setCurrentAndTargetValue(target);
        else
            _value.setTargetValue(target);
    }

    [[nodiscard]] float current() const noexcept { return _value.getCurrentValue(); }
    [[nodiscard]] float target() const noexcept { return _value.getTargetValue(); }
    /// While false, `next` gives the target and changes nothing.
    [[nodiscard]] bool is_gliding() const noexcept { return _value.isSmoothing(); }
    [[nodiscard]] float next() noexcept { return _value.getNextValue(); }
    void skip(int samples) noexcept { _value.skip(samples); }

private:
    static constexpr float ramp_seconds = 0.02f;

    juce::SmoothedValue<float> _value;
    bool _jump = true;
};
} // namespace zelk
