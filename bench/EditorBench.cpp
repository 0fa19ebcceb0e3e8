#include "bench/EditorSession.h"
#include "tests/support/Messages.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <ctime>

/// What the editor costs the musician: the wait for its first frame, its share of a core while it only shows, a step
/// of resizing, and the memory that opening and closing it leaves behind. At 800 pixels, with the software background.
namespace zelk
{
namespace
{
using namespace test;
using namespace bench;

double cpu_seconds(clockid_t clock)
{
    timespec time {};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

/// The bytes that the heap has handed out and not yet got back, in all threads.
double heap_bytes_in_use()
{
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void report_height(benchmark::State& state, const juce::Component& editor)
{
    state.counters["height"] = editor.getHeight();
}

/// Budget: 300 ms. The first editor of the process, which starts what all editors share. Runs only as the first.
void editor_first_frame(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (editor_opened)
        {
            state.SkipWithError("An editor was opened before in this process");
            break;
        }
        Session session;
        const auto start = Clock::now();
        if (!session.open_and_paint(state))
            break;
        state.SetIterationTime(seconds_since(start));
        report_height(state, session.editor());
    }
}
BENCHMARK(editor_first_frame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// Budget: 120 ms. A later editor of the same processor.
void editor_later_frame(benchmark::State& state)
{
    Session session;
    if (!session.open_and_paint(state))
        return;
    for (auto _ : state)
    {
        session.close();
        const auto start = Clock::now();
        if (!session.open_and_paint(state))
            break;
        state.SetIterationTime(seconds_since(start));
    }
    report_height(state, session.editor());
}
BENCHMARK(editor_later_frame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// Budget: 2 % of a core on the message thread ("core_%"). The editor shows and nothing moves, while the loop
/// sleeps between messages as a host's does. "process_core_%" adds the framework's timer and event threads.
void editor_idle(benchmark::State& state)
{
    Session session;
    if (!session.open_and_paint(state))
        return;
    run_message_loop(1.0); // past the start, whose timers fire once
    for (auto _ : state)
    {
        const double thread_before = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        const double process_before = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        const int frames_before = session.probe().frames;
        run_message_loop(4.0);
        const double wall = seconds_since(start);
        state.SetIterationTime(wall);
        state.counters["core_%"] = 100.0 * (cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - thread_before) / wall;
        state.counters["process_core_%"] = 100.0 * (cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - process_before) / wall;
        state.counters["frames/s"] = (session.probe().frames - frames_before) / wall;
    }
    report_height(state, session.editor());
}
BENCHMARK(editor_idle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// Budget: 100 ms. From a new size, as the corner or the host gives it, to the frame that shows it: steps of 40
/// pixels up from 800 and back.
void editor_resize_step(benchmark::State& state)
{
    Session session;
    if (!session.open_and_paint(state))
        return;
    auto& editor = session.editor();
    const int base_height = editor.getHeight();
    const double aspect = static_cast<double>(editor.getWidth()) / base_height;
    constexpr int step = 40, steps_up = 5;

    int index = 0;
    for (auto _ : state)
    {
        ++index;
        const int up = index % (2 * steps_up);
        const int height = base_height + step * (up <= steps_up ? up : 2 * steps_up - up);
        const auto start = Clock::now();
        editor.setSize(juce::roundToInt(aspect * height), height);
        if (!session.probe().wait_for_frame())
        {
            state.SkipWithError("The editor painted no frame");
            break;
        }
        state.SetIterationTime(seconds_since(start));
    }
    report_height(state, editor);
}
BENCHMARK(editor_resize_step)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// Budget: nothing left. Opening, painting and closing an editor 200 times, after a round that fills the caches of
/// the process: "leaked_B" is the growth of the heap over all rounds, "late_leaked_B" over the last 100 alone, where
/// a leak shows as half of it and noise does not grow; "B/round" is what the last rounds left each.
void editor_open_close_leak(benchmark::State& state)
{
    constexpr int rounds = 200;
    Session session;
    const auto round = [&]
    {
        const bool painted = session.open_and_paint(state);
        session.close();
        return painted;
    };
    if (!round())
        return;

    for (auto _ : state)
    {
        const double before = heap_bytes_in_use();
        double middle = before;
        for (int i = 0; i < rounds; ++i)
        {
            if (!round())
                return;
            if (i + 1 == rounds / 2)
                middle = heap_bytes_in_use();
        }
        const double after = heap_bytes_in_use();
        state.counters["leaked_B"] = after - before;
        state.counters["late_leaked_B"] = after - middle;
        state.counters["B/round"] = (after - middle) / (rounds - rounds / 2);
        state.counters["in_use_MiB"] = after / (1024.0 * 1024.0);
    }
}
BENCHMARK(editor_open_close_leak)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
} // namespace zelk
