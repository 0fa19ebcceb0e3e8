#pragma once

#include "reverb_engine/Block.h"
#include "reverb_engine/Modulator.h"

#include <array>
#include <utility>
#include <vector>

namespace CloudsFX
{
/// The memory of a modulated delay, and the kernel in which the reverb spends most of its time.
///
/// The delay holds still for a run of samples. So the samples that a run reads lie side by side, and unless the delay
/// is shorter than the run they were all written before it: the whole run is a few vector operations.
/// The ring is a whole number of runs long, so a run never writes across its end; and its first run is repeated
/// behind that end, so a read never has to wrap.
///
/// Rings that do not feed each other can pass their blocks side by side, a run of each in turn: in a short block a
/// ring has too little work of its own to fill the time that finding its delay and reaching its memory take, and the
/// others fill it.
class ModulatedRing
{
public:
    explicit ModulatedRing(double start_phase) : _modulator { .phase = start_phase } { _bounds_changed(); }

    /// Makes room for delays up to `longest_samples`, swing included, and fills it with silence.
    void resize(int longest_samples);
    void clear() noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept { return CloudsFX::heap_bytes(_ring); }

    /// These take effect with the next run.
    void set_delay(int samples) noexcept
    {
        _modulator.centre_samples = samples;
        _bounds_changed();
    }
    /// The delay around which it swings.
    [[nodiscard]] double get_delay() const noexcept { return _modulator.centre_samples; }
    void set_depth(double samples) noexcept
    {
        _modulator.depth_samples = samples;
        _bounds_changed();
    }
    void set_rate(double cycles_per_sample) noexcept { _modulator.cycles_per_sample = cycles_per_sample; }

    /// Asks the cache for the part of the sine that the next run reads, so that the modulator need not wait for it.
    void prefetch_sine() const noexcept { FastSin::prefetch(_modulator.phase); }

protected:
    /// Only between runs, as after `resize`.
    void begin_run() noexcept
    {
        _delay = _modulator.next();
        _left_in_run = run_samples;
    }

    /// Passes up to a block of samples through the ring, in place. `junction(sample, delayed)` is given each sample
    /// to change, with what comes out of the ring, and returns what goes into it.
    template <typename Junction>
    void pass_through(double* samples, int count, Junction junction) noexcept
    {
        _pass_in_step<1>({ this }, { samples }, count, junction);
    }

    /// As `pass_through` on each ring with its own samples, which must not be another's.
    template <std::size_t size, typename Junction>
    static void pass_side_by_side(const std::array<ModulatedRing*, size>& rings,
                                  const std::array<double*, size>& samples, int count, Junction junction) noexcept
    {
        // Rings whose runs begin at different samples take their turns alone. Rings that started together, and have
        // been given the same blocks since, are in step.
        for (const ModulatedRing* ring : rings)
            if (ring->_left_in_run != rings[0]->_left_in_run) [[unlikely]]
            {
                for (std::size_t n = 0; n < size; ++n)
                    _pass_in_step<1>({ rings[n] }, { samples[n] }, count, junction);
                return;
            }

        _pass_in_step<size>(rings, samples, count, junction);
    }

private:
    static constexpr int run_samples = Modulator::run_samples;
    static constexpr int most_runs = block_samples / run_samples;

    /// Whether the swing stays within its bounds follows from the settings alone, so a block need not ask again.
    void _bounds_changed() noexcept { _swings_within_bounds = _modulator.swings_within_bounds(); }

    /// Where a ring writes, held apart from the rings so that the compiler can keep it in registers while the rings
    /// take turns.
    struct Cursor
    {
        double* ring;
        int length;
        int head;
    };

    /// Rings whose runs begin at the same sample.
    template <std::size_t size, typename Junction>
    static void _pass_in_step(const std::array<ModulatedRing*, size>& rings, std::array<double*, size> samples,
                              int count, Junction junction) noexcept
    {
        // What the last block left of its run comes first. A host that plays whole runs leaves none.
        if (const int left = rings[0]->_left_in_run; left > 0) [[unlikely]]
        {
            const int lead = std::min(count, left);
            for (std::size_t n = 0; n < size; ++n)
            {
                rings[n]->_pass_within_run(samples[n], lead, junction);
                samples[n] += lead;
            }
            count -= lead;
        }

        // Not negative, so a shift and a mask divide it.
        const auto left = static_cast<unsigned>(count);
        const int runs = static_cast<int>(left / run_samples);
        const int rest = static_cast<int>(left % run_samples);
        _pass_runs(rings, samples, runs, junction, std::make_index_sequence<size> {});

        if (rest > 0)
            for (std::size_t n = 0; n < size; ++n)
            {
                rings[n]->begin_run();
                rings[n]->_pass_within_run(samples[n] + count - rest, rest, junction);
            }
    }

    /// Part of the run under way, sample by sample, at its delay.
    template <typename Junction>
    void _pass_within_run(double* samples, int count, Junction junction) noexcept
    {
        Cursor at = _cursor();
        _pass_singly(at, samples, count, _delay, junction);
        _head = at.head;
        _left_in_run -= count;
    }

    /// The rings' turns are spelt out, not looped over, so that their cursors and modulators stay in registers.
    template <std::size_t size, typename Junction, std::size_t... n>
    static void _pass_runs(const std::array<ModulatedRing*, size>& rings, const std::array<double*, size>& samples,
                           int runs, Junction junction, std::index_sequence<n...>) noexcept
    {
        // All delays first: a run that had to wait for its own would leave the processor idle. Keeping a delay
        // within bounds that its swing never leaves changes nothing, so where one ring's swing may leave them, all
        // rings keep their delays within theirs.
        std::array<std::array<Modulator::Delay, most_runs>, size> delays;
        std::array<Modulator, size> modulators { rings[n]->_modulator... };
        if ((rings[n]->_swings_within_bounds && ...)) [[likely]]
            for (int run = 0; run < runs; ++run)
                ((delays[n][run] = modulators[n].template next<false>()), ...);
        else
            for (int run = 0; run < runs; ++run)
                ((delays[n][run] = modulators[n].next()), ...);
        ((rings[n]->_modulator = modulators[n]), ...);

        std::array<Cursor, size> at { rings[n]->_cursor()... };
        for (int run = 0; run < runs; ++run)
            (_pass_run(at[n], samples[n] + run * run_samples, delays[n][run], junction), ...);
        ((rings[n]->_head = at[n].head), ...);
    }

    [[nodiscard]] Cursor _cursor() noexcept { return { _ring.data(), _length, _head }; }

    template <typename Junction>
    static void _pass_run(Cursor& at, double* samples, Modulator::Delay delay, Junction junction) noexcept
    {
        if (delay.whole >= run_samples) [[likely]]
            _pass_at_once<run_samples>(at, samples, delay, junction);
        else
            _pass_singly(at, samples, run_samples, delay, junction);
    }

    template <typename Junction>
    static void _pass_singly(Cursor& at, double* samples, int count, Modulator::Delay delay, Junction junction) noexcept
    {
        for (int i = 0; i < count; ++i)
            _pass_at_once<1>(at, samples + i, delay, junction);
    }

    template <int count, typename Junction>
    static void _pass_at_once(Cursor& at, double* samples, Modulator::Delay delay, Junction junction) noexcept
    {
        const int oldest = at.head - delay.whole - 1;
        _exchange<count>(samples, at.ring + (oldest < 0 ? oldest + at.length : oldest), delay.fraction,
                         at.ring + at.head, junction);

        if (at.head < run_samples) [[unlikely]]
            for (int i = at.head; i < at.head + count; ++i)
                at.ring[at.length + i] = at.ring[i];

        at.head = at.head + count == at.length ? 0 : at.head + count;
    }

    /// A function of its own, to tell the compiler that the three ranges are apart.
    template <int count, typename Junction>
    static void _exchange(double* __restrict samples, const double* __restrict oldest, double fraction,
                          double* __restrict head, Junction junction) noexcept
    {
        for (int i = 0; i < count; ++i)
            head[i] = junction(samples[i], oldest[i] * fraction + oldest[i + 1] * (1.0 - fraction));
    }

    Modulator _modulator;
    Modulator::Delay _delay { 1, 0.0 }; ///< of the run under way
    int _left_in_run = 0;
    bool _swings_within_bounds = true;

    std::vector<double> _ring;
    int _length = 0;
    int _head = 0;
};
} // namespace CloudsFX
