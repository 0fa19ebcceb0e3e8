/*
 * Times the preset library on real files: the scan, the filtering, a burst of file events and the
 * destruction of a folder observer. Each benchmark first calls `prepare`, which writes presets for
 * the wanted count into the sandbox and leaves them there for later runs with that count. The
 * benchmarks therefore share the files, and one that adds to them has to take its additions away
 * again. Setup stays ahead of the timed loop or between PauseTiming and ResumeTiming.
 */
#include "tests/support/Messages.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetLibrary.h"

#include <benchmark/benchmark.h>

namespace zelk
{
namespace
{
constexpr int presets_per_folder = 100;
constexpr int num_authors = 20;

const juce::StringArray type_tags { "MIX", "DRUMS", "BASS", "GUITAR", "KEYS", "VOCALS", "SYNTH", "LOFI", "PADS", "FX" };
const juce::StringArray character_tags { "WARM", "BRIGHT", "THIN", "THICK", "SUBTLE", "PUNCHY" };

juce::File user_folder()
{
    return PluginSpec::get_user_presets_folder();
}

// Wraps around after `num_authors`: index 23 gives "Author 3", the same as index 3.
juce::String author(int index)
{
    return "Author " + juce::String(index % num_authors);
}

/// A library of `count` user presets with metadata, a hundred in each folder, and 1000 of them favourites.
/// Made once for each size, in the sandbox's temporary folder.
void prepare(int count)
{
    // Holds the latest count alone, so a run with 1000 after one with 10000 empties the sandbox
    // and writes the files again.
    static int prepared = -1;
    if (prepared == count)
        return;

    test::reset_sandbox();
    juce::StringArray favourites;
    for (int i = 0; i < count; ++i)
    {
        // 7919 is prime and divides neither 1000 nor 10000, so the remainders give every number
        // below `count` once, in scattered order: with 1000, indexes 0, 1 and 2 become Sound 0,
        // 919 and 838, all in Folder 0. At 10000 the largest product is about 79 million, which
        // fits an int.
        const auto file = user_folder()
                              .getChildFile("Folder " + juce::String(i / presets_per_folder))
                              .getChildFile("Sound " + juce::String(i * 7919 % count) + ".vusk");
        test::write_preset(file, test::PresetMetadata { author(i),
                                                        "Notes of sound " + juce::String(i),
                                                        { type_tags[i % type_tags.size()],
                                                          character_tags[i % character_tags.size()], "EXTRA" } });
        // Every tenth index, so 100 favourites among 1000 presets and 1000 among 10000. Their type
        // tag is always MIX, because 10 is also the number of type tags.
        if (i % 10 == 0)
            favourites.add(PresetInfo::get_collection_key(file));
    }
    PluginSpec::get_collections_folder().getChildFile("FAVED.txt").replaceWithText(favourites.joinIntoString("\r\n"));
    prepared = count;
}

/// Budget: 400 ms for 10000 presets; at most n log n.
void first_scan(benchmark::State& state)
{
    prepare(static_cast<int>(state.range(0)));
    // Declared ahead of the presets that get its address, so that it outlives them.
    std::atomic<bool> stop { false };
    for ([[maybe_unused]] auto _ : state)
    {
        auto all = std::make_unique<AllPresets>(&stop);
        benchmark::DoNotOptimize(all->get_presets().size());

        state.PauseTiming();
        // Released here by hand, since at the end of the scope the destructor would run on the
        // clock.
        all.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(first_scan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The product's whole library, from the scan to the first list.
void build_library(benchmark::State& state)
{
    prepare(static_cast<int>(state.range(0)));
    std::atomic<bool> stop { false };
    for ([[maybe_unused]] auto _ : state)
    {
        auto library = make_preset_library(&stop);
        benchmark::DoNotOptimize(library.browser->get_current_list().size());

        state.PauseTiming();
        library = {};
        state.ResumeTiming();
    }
}
BENCHMARK(build_library)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Budget: 30 ms for 10000 presets. Four filters with selections, a search word and the favourites, then the sort.
void browser_update(benchmark::State& state)
{
    prepare(static_cast<int>(state.range(0)));
    std::atomic<bool> stop { false };
    auto library = make_preset_library(&stop);
    auto& browser = *library.browser;
    // The selections overlap on purpose in the data of `prepare`. Of 10000 presets, index 100 is
    // MIX, SUBTLE (100 % 6 = 4), by Author 0, a favourite and named Sound 1900, which contains the
    // search word.
    for (const auto* tag : { "MIX", "BASS", "KEYS", "SYNTH", "PADS" })
        browser.toggle_value(1, tag);
    for (const auto* tag : { "WARM", "THIN", "SUBTLE", "PUNCHY" })
        browser.toggle_value(2, tag);
    for (int i = 0; i < num_authors / 2; ++i)
        browser.toggle_value(3, author(i).toUpperCase());
    browser.set_search_word("1");
    browser.toggle_collection_filter(0);

    for ([[maybe_unused]] auto _ : state)
    {
        browser.update();
        benchmark::DoNotOptimize(browser.get_current_list().size());
    }
    state.counters["listed"] = static_cast<double>(browser.get_current_list().size());
}
BENCHMARK(browser_update)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Nothing selected: every preset passes every step and is sorted.
void browser_update_everything(benchmark::State& state)
{
    prepare(static_cast<int>(state.range(0)));
    std::atomic<bool> stop { false };
    auto library = make_preset_library(&stop);
    for ([[maybe_unused]] auto _ : state)
    {
        library.browser->update();
        benchmark::DoNotOptimize(library.browser->get_current_list().size());
    }
    state.counters["listed"] = static_cast<double>(library.browser->get_current_list().size());
}
BENCHMARK(browser_update_everything)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
/// A pack of 1000 presets copied into a library of 10000, as the folder observer delivers it: one update.
void copy_in_a_pack(benchmark::State& state)
{
    prepare(10000);
    std::atomic<bool> stop { false };
    auto library = make_preset_library(&stop);
    auto& all = library.browser->get_all_presets();

    // The pack is written after the library was made, so the first scan cannot have found these
    // files.
    const auto pack = user_folder().getChildFile("Copied Pack");
    juce::Array<juce::File> files;
    for (int i = 0; i < 1000; ++i)
        files.add(test::write_preset(pack.getChildFile("Copied " + juce::String(i) + ".vusk"),
                                     test::PresetMetadata { author(i), "", { "FX" } }));

    int updates = 0;
    Receiver counter;
    library.browser->_on_updated.connect(&counter, [&] { ++updates; });

    int timed_updates = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        const auto before = updates;
        for (const auto& file : files)
            all._on_file_added(file);
        test::pump_messages();
        // Counts only the updates that the additions cause; those from the removals below fall
        // between two readings of `before`.
        timed_updates += updates - before;

        state.PauseTiming();
        for (const auto& file : files)
            all._on_file_removed(file);
        // Delivers what the removals posted while the clock is stopped, so that it does not spill
        // into the next iteration.
        test::pump_messages();
        state.ResumeTiming();
    }
    state.counters["updates"] = benchmark::Counter(timed_updates, benchmark::Counter::kAvgIterations);
    counter.unlink_all();
    // Without this, a later `prepare(10000)` would return early and leave 1000 extra presets in
    // the shared library.
    pack.deleteRecursively();
}
BENCHMARK(copy_in_a_pack)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Budget: 50 ms, while the observer rests between passes and while it compares.
void destroy_observer(benchmark::State& state)
{
    prepare(10000);
    const auto rest = std::chrono::milliseconds(state.range(0));
    for ([[maybe_unused]] auto _ : state)
    {
        state.PauseTiming();
        auto observer = std::make_unique<FolderObserver>(nullptr, rest);
        observer->add_folder(user_folder());
        // Gives the observer time to get to work, so that the timed `reset` ends a running one.
        juce::Thread::sleep(100);
        state.ResumeTiming();

        observer.reset();
    }
}
BENCHMARK(destroy_observer)->ArgName("rest_ms")->Arg(2500)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace
} // namespace zelk
