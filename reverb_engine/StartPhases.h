#pragma once

#include <cstdint>
#include <random>

namespace CloudsFX
{
/// Deals out the phases at which an engine's modulators start.
/// Both channels have the same delays, so these phases are all that makes the reverb stereo.
class StartPhases
{
public:
    explicit StartPhases(std::uint32_t seed) : _generator(seed) {}

    /// In 0.01..0.99.
    [[nodiscard]] double next() { return static_cast<double>(_generator() % (largest + 1)) / largest * 0.98 + 0.01; }

private:
    static constexpr unsigned largest = 32767;

    std::mt19937 _generator;
};
} // namespace CloudsFX
