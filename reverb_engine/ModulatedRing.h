#pragma once

#include "reverb_engine/Block.h"
#include "reverb_engine/Modulator.h"

#include <vector>

namespace CloudsFX
{
/// The memory of a modulated delay, and the kernel in which the reverb spends most of its time.
///
/// The delay holds still for a run of samples. So the samples that a run reads lie side by side, and unless the delay
/// is shorter than the run they were all written before it: the whole run is a few vector operations.
/// The ring is a whole number of runs long, so a run never writes across its end; and its first run is repeated
/// behind that end, so a read never has to wrap.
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
        // What the last block left of its run comes first. A host that plays whole runs leaves none.
        if (_left_in_run > 0) [[unlikely]]
        {
            const int lead = std::min(count, _left_in_run);
            _pass_singly(samples, lead, _delay, junction);
            _left_in_run -= lead;
            samples += lead;
            count -= lead;
        }

        // Not negative, so a shift and a mask divide it.
        const auto left = static_cast<unsigned>(count);
        const int runs = static_cast<int>(left / run_samples);
        const int rest = static_cast<int>(left % run_samples);
        _pass_runs(samples, runs, junction);

        if (rest > 0)
        {
            begin_run();
            _pass_singly(samples + count - rest, rest, _delay, junction);
            _left_in_run -= rest;
        }
    }

private:
    static constexpr int run_samples = Modulator::run_samples;

    /// Whether the swing stays within its bounds follows from the settings alone, so a block need not ask again.
    void _bounds_changed() noexcept { _swings_within_bounds = _modulator.swings_within_bounds(); }

    template <typename Junction>
    void _pass_runs(double* samples, int runs, Junction junction) noexcept
    {
        // All delays first: a run that had to wait for its own would leave the processor idle.
        std::array<Modulator::Delay, block_samples / run_samples> delays;
        if (_swings_within_bounds) [[likely]]
            for (int run = 0; run < runs; ++run)
                delays[run] = _modulator.next<false>();
        else
            for (int run = 0; run < runs; ++run)
                delays[run] = _modulator.next();

        for (int run = 0; run < runs; ++run, samples += run_samples)
        {
            if (delays[run].whole >= run_samples) [[likely]]
                _pass_at_once<run_samples>(samples, delays[run], junction);
            else
                _pass_singly(samples, run_samples, delays[run], junction);
        }
    }

    template <typename Junction>
    void _pass_singly(double* samples, int count, Modulator::Delay delay, Junction junction) noexcept
    {
        for (int i = 0; i < count; ++i)
            _pass_at_once<1>(samples + i, delay, junction);
    }

    template <int count, typename Junction>
    void _pass_at_once(double* samples, Modulator::Delay delay, Junction junction) noexcept
    {
        double* const ring = _ring.data();
        const int oldest = _head - delay.whole - 1;
        _exchange<count>(samples, ring + (oldest < 0 ? oldest + _length : oldest), delay.fraction, ring + _head,
                         junction);

        if (_head < run_samples) [[unlikely]]
            for (int i = _head; i < _head + count; ++i)
                ring[_length + i] = ring[i];

        _head = _head + count == _length ? 0 : _head + count;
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
