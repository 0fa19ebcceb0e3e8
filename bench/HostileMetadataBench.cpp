// The preset library reads the metadata of every file in the preset folders, whatever lies there. Each benchmark reads
// a file of one of the costliest shapes for its size, the fullest that the reader takes among them: 4 MiB, 15 MiB (just
// below the largest state file that the plug-in reads) and 300 MiB. "allocated_mib" is all that one reading allocates,
// released or not, the copy of the file included: a bound on what it holds at its peak.

#include "tests/support/HeapWatch.h"
#include "tests/support/HostileStates.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetInfo.h"

#include <benchmark/benchmark.h>

namespace zelk
{
namespace
{
using Shape = juce::MemoryBlock (*)(const char*, std::size_t);

constexpr double mib = 1 << 20;

void read_hostile(benchmark::State& state, Shape shape)
{
    const auto size = static_cast<std::size_t>(state.range(0)) << 20;
    const auto file = PluginSpec::get_user_presets_folder().getChildFile("Hostile.vusk");
    {
        const auto bytes = shape(PluginSpec::get_plugin_id().toString().toRawUTF8(), size);
        if (!file.replaceWithData(bytes.getData(), bytes.getSize()))
            state.SkipWithError("the file cannot be written");
    }

    const test::HeapWatch heap;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(read_preset_metadata(file).is_preset());

    state.counters["file_mib"] = static_cast<double>(file.getSize()) / mib;
    state.counters["allocated_mib"] =
        static_cast<double>(heap.bytes_allocated()) / mib / static_cast<double>(state.iterations());
    file.deleteFile();
}

void in_three_sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(4)->Arg(15)->Arg(300)->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK_CAPTURE(read_hostile, empty_tags, test::empty_tags_state)->Apply(in_three_sizes);
BENCHMARK_CAPTURE(read_hostile, many_nodes, test::many_nodes_state)->Apply(in_three_sizes);
BENCHMARK_CAPTURE(read_hostile, fullest, test::fullest_state)->Apply(in_three_sizes);
BENCHMARK_CAPTURE(read_hostile, many_properties, test::many_properties_state)->Apply(in_three_sizes);
BENCHMARK_CAPTURE(read_hostile, long_notes, test::long_notes_state)->Apply(in_three_sizes);
BENCHMARK_CAPTURE(read_hostile, large_block, test::large_block_state)->Apply(in_three_sizes);
} // namespace zelk
