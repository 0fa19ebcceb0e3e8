#include "reverb_engine/ModulatedRing.h"

namespace CloudsFX
{
void ModulatedRing::resize(int longest_samples)
{
    // Beyond the delay itself: the sample that is interpolated with, and the run that is being written.
    _length = (longest_samples / run_samples + 2) * run_samples;
    _ring = std::vector<double>(_length + run_samples);
    _head = 0;
    _left_in_run = 0;
    _modulator.longest_samples = longest_samples;
    _bounds_changed();
}

void ModulatedRing::clear() noexcept
{
    std::ranges::fill(_ring, 0.0);
}
} // namespace CloudsFX
