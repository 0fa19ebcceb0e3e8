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
        // By pointer, with the feedback read once: the kernel has too few registers to keep an index beside the
        // pointer, and the index would go through memory at every stage.
        const double feedback = _feedback;
        ModulatedAllpass* const end = _stages.data() + _stage_count;
        for (ModulatedAllpass* stage = _stages.data(); stage != end; ++stage)
        {
            if (stage + 1 != end)
                stage[1].prefetch_sine();
            stage->process(samples, count, feedback);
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
