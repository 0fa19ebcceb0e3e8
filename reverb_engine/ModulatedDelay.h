#pragma once

#include "reverb_engine/ModulatedRing.h"

#include <utility>

namespace CloudsFX
{
/// A delay that swings with a slow sine. Its length can change while it runs.
class ModulatedDelay : public ModulatedRing
{
public:
    using ModulatedRing::ModulatedRing;

    void process(double* samples, int count) noexcept
    {
        pass_through(samples, count, [](double& sample, double delayed) { return std::exchange(sample, delayed); });
    }
};
} // namespace CloudsFX
