#pragma once

#include <array>

namespace zelk
{
class StereoBlock;

/// A second-order low-pass with a Q of 1/√2 on both channels of a block. Its samples are bit for bit those of the
/// framework's `IIRFilter` with `IIRCoefficients::makeLowPass`: the same coefficients, the same operations in the same
/// order. It only runs the two channels side by side, and works the coefficients out again only when the rate or the
/// cutoff changes. Audio thread only; it neither allocates nor locks.
class StereoLowPass
{
public:
    /// Keeps what the filter remembers.
    void set_cutoff(double sample_rate, float cutoff_hz) noexcept;

    /// Forgets all sound heard so far, and keeps the cutoff.
    void reset() noexcept;

    /// Filters `count` samples in place and leaves each times `gain`; the filter goes on from the unscaled output.
    /// Needs `set_cutoff` first.
    void process(StereoBlock& block, int count, float gain) noexcept;

private:
    /// The framework's order: b0, b1, b2, a1, a2, each divided by a0.
    std::array<float, 5> _coefficients {};
    double _sample_rate = 0.0;
    float _cutoff_hz = 0.0f;

    /// What each channel carries to its next sample.
    struct Memory
    {
        float v1 = 0.0f;
        float v2 = 0.0f;
    };
    Memory _left;
    Memory _right;
};
} // namespace zelk
