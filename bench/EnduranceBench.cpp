// An hour of sound through Vusk with every dial at its extremes, the long form of the marathon that the tests run for
// a minute. It fails when the sound goes non-finite or out of bounds, when processing takes memory, or when a block
// costs more in the last cycle through the corners than in the first:
//   EnduranceBench --benchmark_filter=minutes:60
// "peak" is the largest output magnitude, "rss_*_MiB" what the process holds before the first block, after the first
// cycle and at the end, "head_us" and "tail_us" the median cost of a block of 512 frames at 48 kHz in the first and
// the last cycle.

#include "plugin/TheProcessor.h"
#include "tests/support/Marathon.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace zelk
{
namespace
{
using namespace test;

/// What a busy machine can make of the same work at another moment.
constexpr double max_tail_rise = 1.25;

constexpr int cycles = 7;

double resident_mib()
{
    // The second field of statm counts the resident pages. Benchmarks are built on Linux only.
    std::ifstream statm("/proc/self/statm");
    double total_pages = 0.0, resident_pages = 0.0;
    statm >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(juce::SystemStats::getPageSize()) / (1024.0 * 1024.0);
}

void endurance(benchmark::State& state)
{
    const double minutes = static_cast<double>(state.range(0));
    MarathonReport report;
    double rss_start = 0.0, rss_first_cycle = 0.0, rss_end = 0.0;

    for ([[maybe_unused]] auto _ : state)
    {
        TheProcessor processor;
        rss_start = resident_mib();
        const auto begin = std::chrono::steady_clock::now();
        report = run_marathon(processor, { .seconds = 60.0 * minutes, .cycles = cycles },
                              [&](int cycle)
                              {
                                  if (cycle == 1)
                                      rss_first_cycle = resident_mib();
                              });
        rss_end = resident_mib();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }

    state.counters["corners"] = report.corners;
    state.counters["peak"] = report.peak;
    state.counters["non_finite"] = static_cast<double>(report.non_finite_samples);
    state.counters["heap_calls"] = static_cast<double>(report.heap_calls);
    state.counters["rss_start_MiB"] = rss_start;
    state.counters["rss_cycle1_MiB"] = rss_first_cycle;
    state.counters["rss_end_MiB"] = rss_end;
    state.counters["head_us"] = report.head_block_us;
    state.counters["tail_us"] = report.tail_block_us;

    if (report.non_finite_samples > 0 || report.peak > marathon_max_peak)
        state.SkipWithError("the sound went out of bounds");
    else if (report.heap_calls > 0 || rss_end > rss_first_cycle + 1.0)
        state.SkipWithError("processing took memory");
    else if (report.tail_block_us > max_tail_rise * report.head_block_us)
        state.SkipWithError("a block costs more in the tail");
}
BENCHMARK(endurance)->ArgName("minutes")->Arg(1)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
} // namespace zelk
