#pragma once

#include "reverb_engine/ModulatedAllpass.h"

#include <cstdint>
#include <vector>

namespace CloudsFX
{
class StartPhases;

/// A chain of modulated allpasses, whose delays, depths and rates a seed spreads around the given ones.
class AllpassDiffuser
{
public:
    AllpassDiffuser(int sample_rate, std::int32_t seed, StartPhases& phases);

    /// Call `set_delay` afterwards, which makes room for this rate's modulation.
    void set_sample_rate(int sample_rate) noexcept;

    /// These two silence the stages and allocate. A new seed spreads only the depths and rates set after it.
    void set_delay(int samples);
    void set_seed(std::int32_t seed, double crossfade);

    void set_stage_count(int count) noexcept { _stage_count = count; }
    void set_feedback(double feedback) noexcept { _feedback = feedback; }
    void set_mod_depth(double samples) noexcept;
    void set_mod_rate(double hz) noexcept;

    void clear() noexcept;

    /// The delays of the stages in use, added up: how long, on average over all frequencies, a sound takes through.
    [[nodiscard]] double get_delay() const noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept;

    /// For the first stage; each later one asks while the one before it runs.
    void prefetch_sine() const noexcept { _stages.front().prefetch_sine(); }

    void process(double* samples, int count) noexcept
    {
        for (int stage = 0; stage < _stage_count; ++stage)
        {
            if (stage + 1 < _stage_count)
                _stages[stage + 1].prefetch_sine();
            _stages[stage].process(samples, count, _feedback);
        }
    }

private:
    std::vector<ModulatedAllpass> _stages;
    std::vector<double> _randoms;
    int _sample_rate;
    int _stage_count = 1;
    int _delay_samples;
    double _feedback = 0.0;
    double _mod_rate_hz = 0.0;
};
} // namespace CloudsFX
