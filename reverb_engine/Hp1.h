#pragma once

#include <cstddef>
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
    friend class Hp1Quad;

    static constexpr double cutoff_hz = 38.19831;

    double _coefficient = 0.0;
    float _last_input = 0.0f;
    float _last_output = 0.0f;
};

/// Four high-passes side by side, a lane each, in vectors of the compiler's own: each lane does what `Hp1::process`
/// does, so the samples are the same to the bit.
class Hp1Quad
{
public:
    using Floats = float __attribute__((vector_size(4 * sizeof(float))));

    template <typename Lines>
    void load(const Lines& high_passes) noexcept
    {
        for (std::size_t lane = 0; lane < 4; ++lane)
        {
            _coefficient[lane] = high_passes[lane]->_coefficient;
            _last_input[lane] = high_passes[lane]->_last_input;
            _last_output[lane] = high_passes[lane]->_last_output;
        }
    }

    template <typename Lines>
    void store(const Lines& high_passes) const noexcept
    {
        for (std::size_t lane = 0; lane < 4; ++lane)
        {
            high_passes[lane]->_last_input = _last_input[lane];
            high_passes[lane]->_last_output = _last_output[lane];
        }
    }

    [[nodiscard]] Floats process(Floats input) noexcept
    {
        // Widened lane by lane, which the compiler turns into one conversion of the whole vector on the kernel's
        // instructions. It splits `__builtin_convertvector` into halves before it knows those, and one half then
        // passes through memory on the way from each sample to the next.
        const Floats change = input - _last_input;
        const Doubles difference { change[0], change[1], change[2], change[3] };
        const Doubles last_output { _last_output[0], _last_output[1], _last_output[2], _last_output[3] };
        _last_output = __builtin_convertvector(difference + last_output * _coefficient, Floats);
        _last_input = input;
        return _last_output;
    }

private:
    using Doubles = double __attribute__((vector_size(4 * sizeof(double))));

    Doubles _coefficient {};
    Floats _last_input {};
    Floats _last_output {};
};
} // namespace CloudsFX
