/*
 * Plays generated input through a processor block by block, with its parameters at their extremes,
 * and measures the output, the heap calls and the time of each block. The block index alone
 * decides which input, corner and cycle a block belongs to, and the random seed is fixed, so two
 * runs of one plan feed the same samples. The dials are set between blocks, outside the measured
 * stretch.
 */
#include "tests/support/Marathon.h"

#include "tests/support/HeapWatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <span>
#include <vector>

namespace zelk::test
{
namespace
{
constexpr int max_dials = 10;
constexpr double square_hz = 50.0;
constexpr double click_hz = 10.0;

enum class Input
{
    noise,
    silence,
    square,
    clicks,
    // The number of inputs, not an input; it must stay last.
    count
};

std::vector<juce::AudioProcessorParameter*> dials_of(juce::AudioProcessor& processor)
{
    std::vector<juce::AudioProcessorParameter*> dials;
    for (auto* param : processor.getParameters())
        if (param != processor.getBypassParameter())
            dials.push_back(param);
    // Each dial doubles the corners: ten make 1024.
    jassert(dials.size() <= max_dials);
    return dials;
}

/// Fills the block as the input of its kind at the frame `start` of the whole run.
void fill(juce::AudioBuffer<float>& block, Input input, std::int64_t start, double sample_rate, std::mt19937& random)
{
    block.clear();
    // At 48000 Hz the periods are 960 and 4800 frames. The rate must be at least 50 Hz, or a
    // period truncates to zero and the modulo below divides by it.
    const auto square_period = static_cast<std::int64_t>(sample_rate / square_hz);
    const auto click_period = static_cast<std::int64_t>(sample_rate / click_hz);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getWritePointer(channel);
        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            // Counting from the start of the run keeps the waves continuous over block edges, as
            // 960 frames do not divide into blocks of 512.
            const auto frame = start + i;
            switch (input)
            {
                // Scales 32 random bits to -1..1: 0 gives -1, 2^31 gives 0, and the largest value
                // rounds up to 2^32 and gives 1.
                case Input::noise: samples[i] = std::ldexp(static_cast<float>(random()), -31) - 1.0f; break;
                case Input::square: samples[i] = frame % square_period < square_period / 2 ? 1.0f : -1.0f; break;
                case Input::clicks: samples[i] = frame % click_period == 0 ? 1.0f : 0.0f; break;
                case Input::silence:
                case Input::count: break;
            }
        }
    }
}

// Reorders `times`. An even count takes the upper of the two middle values: index 2 of 4.
double median_us(std::vector<double>& times)
{
    if (times.empty())
        return 0.0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}
} // namespace

MarathonReport run_marathon(juce::AudioProcessor& processor, const MarathonPlan& plan,
                            const std::function<void(int cycle)>& on_cycle_end)
{
    const auto dials = dials_of(processor);
    MarathonReport report { .corners = 1 << dials.size() };

    // The default plan has 5625 blocks, so 2812 per cycle; three dials make 8 corners with 4
    // inputs each, so 87 blocks per input. The lower limits of 1 keep the loop from dividing by
    // zero.
    const auto total_blocks = static_cast<std::int64_t>(plan.seconds * plan.sample_rate / plan.block_frames);
    const auto blocks_per_cycle = std::max<std::int64_t>(total_blocks / plan.cycles, 1);
    const auto blocks_per_input =
        std::max<std::int64_t>(blocks_per_cycle / (report.corners * static_cast<std::int64_t>(Input::count)), 1);

    processor.setRateAndBufferSizeDetails(plan.sample_rate, plan.block_frames);
    processor.prepareToPlay(plan.sample_rate, plan.block_frames);

    juce::AudioBuffer<float> block { 2, plan.block_frames };
    juce::MidiBuffer midi;
    std::mt19937 random { 1 };
    std::vector<double> head_us, tail_us;
    // No real corner is -1, so the first block sets the dials.
    int corner = -1;

    for (std::int64_t index = 0; index < total_blocks; ++index)
    {
        const auto step = index / blocks_per_input;
        const auto input = static_cast<Input>(step % static_cast<int>(Input::count));
        if (const auto next_corner = static_cast<int>(step / static_cast<int>(Input::count) % report.corners);
            next_corner != corner)
        {
            corner = next_corner;
            // Bit i of the corner places dial i: corner 5, binary 101, puts dials 0 and 2 at 1 and
            // dial 1 at 0.
            for (std::size_t i = 0; i < dials.size(); ++i)
                dials[i]->setValue((corner >> i) & 1 ? 1.0f : 0.0f);
        }

        // The processor has overwritten the block with its output, so it is filled anew each time.
        fill(block, input, index * plan.block_frames, plan.sample_rate, random);

        const HeapWatch heap;
        const auto begin = std::chrono::steady_clock::now();
        processor.processBlock(block, midi);
        const auto end = std::chrono::steady_clock::now();
        report.heap_calls += heap.calls();

        const double block_us = std::chrono::duration<double, std::micro>(end - begin).count();
        const auto cycle = index / blocks_per_cycle;
        // Blocks left over after the last full cycle, such as block 5624 of 5625, count in neither
        // list. With a single cycle all go to the head and the tail's median stays 0.
        if (cycle == 0)
            head_us.push_back(block_us);
        else if (cycle == plan.cycles - 1)
            tail_us.push_back(block_us);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            for (const float sample : std::span(block.getReadPointer(channel), plan.block_frames))
            {
                // One infinity would otherwise become the peak and hide the finite samples.
                if (!std::isfinite(sample))
                    ++report.non_finite_samples;
                else
                    report.peak = std::max(report.peak, std::abs(sample));
            }

        if (on_cycle_end && (index + 1) % blocks_per_cycle == 0)
            on_cycle_end(static_cast<int>((index + 1) / blocks_per_cycle));
    }

    processor.releaseResources();
    report.head_block_us = median_us(head_us);
    report.tail_block_us = median_us(tail_us);
    return report;
}
} // namespace zelk::test
