#include "bench/EditorSession.h"
#include "tests/support/Messages.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <functional>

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
    for ([[maybe_unused]] auto _ : state)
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
    for ([[maybe_unused]] auto _ : state)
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

/// Runs the loop as a host's does, sleeping between messages, past the start whose timers fire once; then measures
/// over five of the editor's forced repaints (2.1 s apart). "core_%" is the message thread's share of a core,
/// "process_core_%" adds the framework's timer and event threads.
void measure_idle(benchmark::State& state, const FrameProbe& probe)
{
    constexpr double settle_s = 1.0, measured_s = 10.5;
    run_message_loop(settle_s);
    for ([[maybe_unused]] auto _ : state)
    {
        const double thread_before = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        const double process_before = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        const int frames_before = probe.frames;
        run_message_loop(measured_s);
        const double wall = seconds_since(start);
        state.SetIterationTime(wall);
        state.counters["core_%"] = 100.0 * (cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - thread_before) / wall;
        state.counters["process_core_%"] = 100.0 * (cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - process_before) / wall;
        state.counters["frames/s"] = (probe.frames - frames_before) / wall;
    }
}

/// Budget: 2 % of a core on the message thread ("core_%"). The editor shows and nothing moves.
void editor_idle(benchmark::State& state)
{
    Session session;
    if (!session.open_and_paint(state))
        return;
    measure_idle(state, session.probe());
    report_height(state, session.editor());
}
BENCHMARK(editor_idle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// No budget: the floor under "editor_idle", what the framework's window and the processor cost without the editor.
/// An empty window of the editor's size shows beside the same processor.
void idle_floor_without_editor(benchmark::State& state)
{
    Session session;
    juce::Component window;
    window.setBounds(100, 100, PluginUi::max_unscaled_height, PluginUi::max_unscaled_height);
    const FrameProbe probe(window);
    window.addToDesktop(juce::ComponentPeer::windowIsTemporary);
    window.setVisible(true);
    measure_idle(state, probe);
}
BENCHMARK(idle_floor_without_editor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// No budget of its own: the full repaint that the idle editor makes every 2.1 s, from the request to the frame.
void editor_full_repaint(benchmark::State& state)
{
    Session session;
    if (!session.open_and_paint(state))
        return;
    for ([[maybe_unused]] auto _ : state)
    {
        const double before = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        session.editor().repaint();
        if (!session.probe().wait_for_frame())
        {
            state.SkipWithError("The editor painted no frame");
            break;
        }
        state.SetIterationTime(cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - before);
    }
    report_height(state, session.editor());
}
BENCHMARK(editor_full_repaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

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
    for ([[maybe_unused]] auto _ : state)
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

/// Runs 200 rounds after one that fills the caches of the process: "leaked_B" is the growth of the heap over all
/// rounds, "late_leaked_B" over the last 100 alone, where a leak shows as half of it and noise does not grow;
/// "B/round" is what the last rounds left each.
void measure_rounds(benchmark::State& state, const std::function<bool()>& round)
{
    constexpr int rounds = 200;
    if (!round())
        return;

    for ([[maybe_unused]] auto _ : state)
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
        const int late_rounds = rounds - rounds / 2;
        state.counters["B/round"] = (after - middle) / late_rounds;
        state.counters["in_use_MiB"] = after / (1024.0 * 1024.0);
    }
}

/// Budget: nothing left. Opening, painting and closing an editor.
void editor_open_close_leak(benchmark::State& state)
{
    Session session;
    measure_rounds(state,
                   [&]
                   {
                       const bool painted = session.open_and_paint(state);
                       session.close();
                       return painted;
                   });
}
BENCHMARK(editor_open_close_leak)->Unit(benchmark::kMillisecond)->Iterations(1);

/// No budget: the floor under "editor_open_close_leak", what the framework and the display keep of a window of the
/// editor's size that is shown, painted and closed, beside the same processor.
void window_open_close_floor(benchmark::State& state)
{
    Session session;
    measure_rounds(state,
                   [&]
                   {
                       juce::Component window;
                       window.setBounds(100, 100, PluginUi::max_unscaled_height, PluginUi::max_unscaled_height);
                       FrameProbe probe(window);
                       window.addToDesktop(juce::ComponentPeer::windowIsTemporary);
                       window.setVisible(true);
                       const bool painted = probe.wait_for_frame();
                       window.removeFromDesktop();
                       pump_messages();
                       if (!painted)
                           state.SkipWithError("The window painted no frame");
                       return painted;
                   });
}
BENCHMARK(window_open_close_floor)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
} // namespace zelk
