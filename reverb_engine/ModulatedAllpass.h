#pragma once

#include "reverb_engine/ModulatedRing.h"

namespace CloudsFX
{
/// An allpass around a delay that swings with a slow sine.
class ModulatedAllpass : private ModulatedRing
{
    static auto _junction(double feedback) noexcept
    {
        return [feedback](double& sample, double delayed)
        {
            const double stored = delayed * feedback + sample;
            sample = delayed - stored * feedback;
            return stored;
        };
    }

public:
    using ModulatedRing::clear;
    using ModulatedRing::get_delay;
    using ModulatedRing::heap_bytes;
    using ModulatedRing::ModulatedRing;
    using ModulatedRing::prefetch_sine;
    using ModulatedRing::set_depth;
    using ModulatedRing::set_rate;

    /// Starts afresh, silent, with room for depths up to `max_depth_samples`. Allocates.
    void set_delay(int samples, int max_depth_samples)
    {
        resize(samples + std::min(samples, max_depth_samples));
        ModulatedRing::set_delay(samples);
        begin_run();
    }

    void process(double* samples, int count, double feedback) noexcept
    {
        pass_through(samples, count, _junction(feedback));
    }

    /// As `process` on each, side by side.
    template <std::size_t size>
    static void process_side_by_side(const std::array<ModulatedAllpass*, size>& allpasses,
                                     const std::array<double*, size>& samples, int count, double feedback) noexcept
    {
        std::array<ModulatedRing*, size> rings;
        for (std::size_t n = 0; n < size; ++n)
            rings[n] = allpasses[n];
        pass_side_by_side(rings, samples, count, _junction(feedback));
    }
};
} // namespace CloudsFX
