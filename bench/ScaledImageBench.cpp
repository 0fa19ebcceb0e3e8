/*
 * Times one reduction of a 2086-pixel square ARGB image to 400 by 400, with the source drawn once
 * beforehand.
 */
#include "zelk_lib/ui/layout/ScaledImage.h"

#include <benchmark/benchmark.h>

namespace zelk
{
namespace
{
/// Budget: 60 ms.
void fit_2086_px_into_400(benchmark::State& state)
{
    juce::Image source(juce::Image::ARGB, 2086, 2086, true);
    juce::Graphics(source).fillEllipse(source.getBounds().toFloat());

    for ([[maybe_unused]] auto _ : state)
    {
        // Built anew in each pass, so construction counts too.
        ScaledImage image(source);
        image.fit_to(400, 400);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(fit_2086_px_into_400)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zelk
