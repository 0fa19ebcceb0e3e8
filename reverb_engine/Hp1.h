#pragma once

#include <numbers>

namespace CloudsFX
{
/// The one-pole high-pass that keeps rumble from building up in a line. Its state is in single precision.
class Hp1
{
public:
    /// Also clears the state.
    void set_sample_rate(int sample_rate) noexcept
    {
        _coefficient = 1.0 - 2.0 * std::numbers::pi * cutoff_hz / sample_rate;
        clear();
    }

    void clear() noexcept { _last_input = _last_output = 0.0f; }

    [[nodiscard]] float process(float input) noexcept
    {
        _last_output = static_cast<float>((input - _last_input) + _last_output * _coefficient);
        _last_input = input;
        return _last_output;
    }

private:
    static constexpr double cutoff_hz = 38.19831;

    double _coefficient = 0.0;
    float _last_input = 0.0f;
    float _last_output = 0.0f;
};
} // namespace CloudsFX
