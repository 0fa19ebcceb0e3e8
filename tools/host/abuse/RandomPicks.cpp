/*
 * Draws the random setups and parameter values of a run, mixing common values and extremes with
 * arbitrary ones. Everything comes from the caller's generator, so the order of the draws decides
 * the results.
 */
#include "tools/host/abuse/RandomPicks.h"

namespace vusk_host
{
namespace
{
constexpr double common_rates_hz[] = { 8000.0,  11025.0, 16000.0, 22050.0,  32000.0,  44100.0,
                                       48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 384000.0 };
constexpr double lowest_rate_hz = 8000.0;
constexpr double highest_rate_hz = 384000.0;
} // namespace

bool now_and_then(juce::Random& random, int chance)
{
    // True once in `chance` times on average; `chance` must be above zero.
    return random.nextInt(chance) == 0;
}

Setup pick_setup(juce::Random& random)
{
    Setup setup;
    setup.sample_rate = now_and_then(random, 4)
                            ? lowest_rate_hz + (highest_rate_hz - lowest_rate_hz) * random.nextDouble()
                            : common_rates_hz[random.nextInt(static_cast<int>(std::size(common_rates_hz)))];
    constexpr int usual_blocks[] = { 32, 64, 128, 256, 441, 512, 1024, 2048, abuse_max_block_samples };
    // A third of the setups get any size from 1 up, odd ones included.
    setup.max_block_samples = now_and_then(random, 3) ? 1 + random.nextInt(abuse_max_block_samples)
                                                      : usual_blocks[random.nextInt(std::size(usual_blocks))];
    return setup;
}

float pick_value(juce::Random& random)
{
    // Half the picks are the exact ends of the range; nextFloat alone never reaches 1.
    switch (random.nextInt(4))
    {
        case 0: return 0.0f;
        case 1: return 1.0f;
        default: return random.nextFloat();
    }
}
} // namespace vusk_host
