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

    void process(double* samples, int count) noexcept { process_side_by_side<1>({ this }, { samples }, count); }

    /// Whether the two can pass their blocks side by side: they must have as many stages, with the same feedback.
    [[nodiscard]] bool can_run_beside(const AllpassDiffuser& other) const noexcept
    {
        return _stage_count == other._stage_count && _feedback == other._feedback;
    }

    /// As `process` on each, side by side, stage by stage.
    template <std::size_t size>
    static void process_side_by_side(const std::array<AllpassDiffuser*, size>& diffusers,
                                     const std::array<double*, size>& samples, int count) noexcept
    {
        // By pointer, with the feedback read once: the kernel has too few registers to keep an index beside the
        // pointers, and the index would go through memory at every stage.
        const double feedback = diffusers[0]->_feedback;
        std::array<ModulatedAllpass*, size> stages;
        for (std::size_t n = 0; n < size; ++n)
            stages[n] = diffusers[n]->_stages.data();
        for (ModulatedAllpass* const end = stages[0] + diffusers[0]->_stage_count; stages[0] != end;)
        {
            if (stages[0] + 1 != end)
                for (ModulatedAllpass* stage : stages)
                    stage[1].prefetch_sine();
            ModulatedAllpass::process_side_by_side(stages, samples, count, feedback);
            for (ModulatedAllpass*& stage : stages)
                ++stage;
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
