#pragma once

#include "reverb_engine/ModulatedRing.h"

#include <utility>

namespace CloudsFX
{
/// A delay that swings with a slow sine. Its length can change while it runs.
class ModulatedDelay : public ModulatedRing
{
    static constexpr auto _junction = [](double& sample, double delayed) { return std::exchange(sample, delayed); };

public:
    using ModulatedRing::ModulatedRing;

    void process(double* samples, int count) noexcept { pass_through(samples, count, _junction); }

    /// As `process` on each, side by side.
    template <std::size_t size>
    static void process_side_by_side(const std::array<ModulatedDelay*, size>& delays,
                                     const std::array<double*, size>& samples, int count) noexcept
    {
        std::array<ModulatedRing*, size> rings;
        for (std::size_t n = 0; n < size; ++n)
            rings[n] = delays[n];
        pass_side_by_side(rings, samples, count, _junction);
    }
};
} // namespace CloudsFX
