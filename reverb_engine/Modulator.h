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

    /// The delay of the next run: at least one sample, at most `longest_samples`. It need not be kept within those
    /// where `swings_within_bounds` holds, which saves the kernel the depth's cut and the two comparisons.
    template <bool kept_within_bounds = true>
    [[nodiscard]] Delay next() noexcept
    {
        phase += run_samples * cycles_per_sample;
        if (phase > 1.0) [[unlikely]]
            phase -= static_cast<int>(phase);
        if (kept_within_bounds && depth_samples >= centre_samples) [[unlikely]]
            depth_samples = centre_samples - 1.0;

        const double swung = depth_samples * FastSin::at(phase) + centre_samples;
        const double samples = kept_within_bounds ? std::clamp(swung, 1.0, longest_samples) : swung;
        const int whole = static_cast<int>(samples);
        return { whole, samples - whole };
    }

    /// Whether the whole swing lies within the bounds of `next`, and the depth short of the centre, so that neither
    /// cutting the depth nor keeping the delay within its bounds changes anything. Rounding keeps the order of
    /// numbers, and the sine stays within -1..1: so the delay never passes the rounded ends of its swing, and it is
    /// enough that those lie within the bounds.
    [[nodiscard]] bool swings_within_bounds() const noexcept
    {
        return depth_samples < centre_samples && centre_samples - depth_samples >= 1.0
               && centre_samples + depth_samples <= longest_samples;
    }

    double phase = 0.0;
    double cycles_per_sample = 0.0;
    double centre_samples = 1.0;
    double depth_samples = 0.0;
    double longest_samples = 1.0;
};
} // namespace CloudsFX
