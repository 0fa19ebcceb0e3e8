#pragma once

#include "reverb_engine/FastSin.h"

#include <algorithm>

namespace CloudsFX
{
/// Swings the length of a delay with a slow sine, in steps that each hold for a run of 8 samples.
struct Modulator
{
    static constexpr int run_samples = 8;

    struct Delay
    {
        int whole;
        double fraction;
    };

    /// The delay of the next run: at least one sample, at most `longest_samples`.
    [[nodiscard]] Delay next() noexcept
    {
        phase += run_samples * cycles_per_sample;
        if (phase > 1.0) [[unlikely]]
            phase -= static_cast<int>(phase);
        if (depth_samples >= centre_samples) [[unlikely]]
            depth_samples = centre_samples - 1.0;

        const double samples = std::clamp(depth_samples * FastSin::at(phase) + centre_samples, 1.0, longest_samples);
        const int whole = static_cast<int>(samples);
        return { whole, samples - whole };
    }

    double phase = 0.0;
    double cycles_per_sample = 0.0;
    double centre_samples = 1.0;
    double depth_samples = 0.0;
    double longest_samples = 1.0;
};
} // namespace CloudsFX
