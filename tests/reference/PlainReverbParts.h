/*
 * Provides modulated delays and what is built from them: a diffuser of allpasses in series, a
 * feedback line that joins a delay and a diffuser in a loop, and a multitap. A `Modulator` gives a
 * new sine value every 8 samples, from which `Allpass` and `Delay` each derive a whole number of
 * samples and a fraction to interpolate by. An allpass sizes its own buffer, while the owner must
 * size those of `Delay` and `Multitap` before any sound passes.
 */
#pragma once

// The building blocks of the plain reverb. See PlainReverb.h.

#include "reverb_engine/FastSin.h"
#include "reverb_engine/ShaRandom.h"
#include "reverb_engine/StartPhases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zelk::test::plain
{
using Samples = std::vector<double>;

// The phase runs in cycles from 0 to 1, the rate is in cycles per sample and the depth in samples.
// The user of the modulator adds to `counter`, which starts at 8 so that the very first sample
// takes a step.
struct Modulator
{
    /// The next value of the sine; called once in 8 samples.
    double step()
    {
        phase += 8.0 * rate;
        if (phase > 1.0)
            phase = std::fmod(phase, 1.0);
        counter = 0;
        return CloudsFX::FastSin::at(std::clamp(phase, 0.0, 1.0));
    }

    double phase = 0.0;
    double rate = 0.0;
    double depth = 0.0;
    int counter = 8;
};

struct Allpass
{
    // Empties the stage and also moves its modulator on by one step. Twice the delay plus one cell
    // is enough, as the depth stays below the delay and the interpolation reads one sample further
    // back.
    void set_delay(int samples)
    {
        delay = samples;
        buffer.assign(2 * delay + 1, 0.0);
        write = 2 * delay;
        modulate();
    }

    void modulate()
    {
        // The cut depth is stored, so it lasts until the depth is set again: with a delay of 40, a
        // depth of 45 becomes 39.
        if (modulator.depth >= delay)
            modulator.depth = delay - 1;
        // A length below one sample would make the offset 0 and read the cell about to be
        // overwritten, which holds the oldest sample.
        const double length = std::max(modulator.depth * modulator.step() + delay, 1.0);
        offset = static_cast<int>(length);
        fraction = length - offset;
    }

    double tick(double input, double feedback)
    {
        if (modulator.counter >= 8)
            modulate();

        const int size = static_cast<int>(buffer.size());
        const int a = write - offset < 0 ? write - offset + size : write - offset;
        // `b` is one sample older than `a`, so a length of 100.25 takes a quarter from `b` and
        // three quarters from `a`.
        const int b = a == 0 ? size - 1 : a - 1;
        const double delayed = buffer[b] * fraction + buffer[a] * (1.0 - fraction);
        const double stored = delayed * feedback + input;
        buffer[write] = stored;

        if (++write == size)
            write = 0;
        ++modulator.counter;
        return delayed - stored * feedback;
    }

    Modulator modulator;
    Samples buffer;
    int delay = 0;
    int write = 0;
    int offset = 0;
    double fraction = 0.0;
};

// Of the 24 random values, the first 8 set the stages' delays, the next 8 their depths and the
// last 8 their rates.
struct Diffuser
{
    void start(int seed, CloudsFX::StartPhases& phases)
    {
        for (auto& stage : stages)
            stage.modulator.phase = phases.next();
        reseed(seed, 0.0);
    }

    // The delays move at once, while depths and rates keep the factors they were last set with.
    void reseed(int seed, double crossfade)
    {
        randoms = CloudsFX::ShaRandom::generate(seed, 24, crossfade);
        set_base_delay(base_delay);
    }

    void set_base_delay(int samples)
    {
        base_delay = samples;
        for (int k = 0; k < 8; ++k)
        {
            // A random value of 0.5 with a base of 128 gives 40 samples. A result below one sample
            // becomes 128 instead.
            const int delay = static_cast<int>(std::pow(10.0, randoms[k]) * 0.1 * base_delay);
            stages[k].set_delay(delay == 0 ? 128 : delay);
        }
    }

    void set_depth(double samples)
    {
        for (int k = 0; k < 8; ++k)
            stages[k].modulator.depth = (randoms[8 + k] * 0.3 + 0.85) * samples;
    }

    void set_rate(double hz, int sample_rate)
    {
        // Kept so that the channel can set the same rate again when the sample rate changes.
        rate_hz = hz;
        for (int k = 0; k < 8; ++k)
            stages[k].modulator.rate = (randoms[16 + k] * 0.3 + 0.85) * hz / sample_rate;
    }

    void process(Samples& signal)
    {
        // Running each stage over the whole block equals going sample by sample, since nothing
        // returns from a later stage to an earlier one.
        for (int k = 0; k < stages_in_use; ++k)
            for (auto& sample : signal)
                sample = stages[k].tick(sample, feedback);
    }

    void clear()
    {
        for (auto& stage : stages)
            std::ranges::fill(stage.buffer, 0.0);
    }

    std::array<Allpass, 8> stages;
    Samples randoms;
    int stages_in_use = 1;
    int base_delay = 128;
    double rate_hz = 0.0;
    double feedback = 0.0;
};

struct Delay
{
    void process(Samples& signal)
    {
        const int size = static_cast<int>(buffer.size());
        for (auto& sample : signal)
        {
            // The read positions are worked out once in 8 samples and move along with `write` in
            // between. With 16000 cells, `write` at 10 and a length of 100.25, they are 15910 and
            // 15909.
            if (modulator.counter == 8)
            {
                const double length = modulator.step() * modulator.depth + delay;
                fraction = length - static_cast<int>(length);
                read_a = (write - static_cast<int>(length) + size) % size;
                read_b = (read_a - 1 + size) % size;
            }

            buffer[write] = sample;
            sample = buffer[read_a] * (1.0 - fraction) + buffer[read_b] * fraction;

            for (int* index : { &write, &read_a, &read_b })
                if (++*index == size)
                    *index = 0;
            ++modulator.counter;
        }
    }

    Modulator modulator;
    Samples buffer;
    int delay = 0;
    int write = 0;
    int read_a = 0;
    int read_b = 0;
    double fraction = 0.0;
};

// A feedback loop. `ring_read` and `ring_write` advance equally and a block is read before it is
// written, so what is fed back returns 8192 samples after it was stored, whatever the block
// lengths up to 8192.
struct Line
{
    void set_high_pass(int sample_rate)
    {
        // A high-pass near 38 Hz; at 48 kHz the coefficient is about 0.995. It keeps low
        // frequencies and offsets from building up in the loop.
        coefficient = 1.0 - 2.0 * std::numbers::pi * 38.19831 / sample_rate;
        previous_input = previous_output = 0.0f;
    }

    void process(const Samples& input)
    {
        work = input;
        for (auto& sample : work)
            sample -= ring[ring_read++ % 8192] * feedback;

        diffuser_first ? diffuser.process(work) : delay.process(work);
        // The tap is taken between the two parts, so the second one is heard only through the
        // feedback.
        tap = work;
        diffuser_first ? delay.process(work) : diffuser.process(work);

        for (const double sample : work)
        {
            const auto u = static_cast<float>(sample);
            previous_output = static_cast<float>((u - previous_input) + previous_output * coefficient);
            previous_input = u;
            ring[ring_write++ % 8192] = previous_output;
        }
    }

    Delay delay;
    Diffuser diffuser;
    Samples work;
    Samples tap;
    std::vector<float> ring = std::vector<float>(8192);
    unsigned ring_read = 0;
    unsigned ring_write = 0;
    double coefficient = 0.0;
    float previous_input = 0.0f;
    float previous_output = 0.0f;
    double feedback = 0.0;
    bool diffuser_first = true;
};

// `write` moves downwards, so a tap's position is its delay: position 0 reads the sample just
// written.
struct Multitap
{
    void update()
    {
        span = std::max<double>(span, count);

        double weights = 0.0;
        // The 0.1 gives every tap a share of the span. With a span of 100 and random values of
        // 0.4, 0.9 and 0.4 the weights add up to 2, and the taps lie at 0, 50 and 75.
        for (int k = 0; k < count; ++k)
            weights += randoms[k] + 0.1;

        positions.assign(count, 0);
        for (int k = 1; k < count; ++k)
            positions[k] = positions[k - 1] + static_cast<int>(span / weights * (randoms[k] + 0.1));

        // `count / 50` is a whole-number division: the spread is 1 below 50 taps and 0.5 at 50.
        const double spread = 1.0 / (1.0 + std::sqrt(count / 50));
        gains.assign(count, 1.0 - level);
        // The first tap keeps the gain of `1 - level`. The others fall with their position and
        // take their sign from the second half of the random values; the 1 added to the last
        // position prevents a division by zero.
        for (int k = 1; k < count; ++k)
            gains[k] = std::pow(10.0, -2.0 * decay * positions[k] / (positions.back() + 1))
                       * (2.0 * randoms[count + k] - 1.0) * spread * level;
    }

    double tick(double input)
    {
        const int size = static_cast<int>(buffer.size());
        if (write < 0)
            write += size;
        buffer[write] = input;

        double output = 0.0;
        for (int k = 0; k < count; ++k)
            output += buffer[(positions[k] + write) % size] * gains[k];
        --write;
        return output;
    }

    Samples buffer;
    Samples randoms = CloudsFX::ShaRandom::generate(0, 100);
    Samples gains { 0.0 };
    std::vector<int> positions { 0 };
    int write = 0;
    int count = 1;
    double span = 1.0;
    double level = 1.0;
    double decay = 0.0;
};
} // namespace zelk::test::plain
