#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheProcessor.h"
#include "plugin/TheVornFx.h"
#include "tests/reference/PlainChain.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/state/TheState.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>

/// What the host pays for Vusk: per frame of audio at 48 kHz with every dial engaged, in blocks of 64 and 512 frames,
/// held against the same chain on the plain engines and the framework's own reverb; per call, from a sweep of block
/// lengths; and per instance.
namespace zelk
{
namespace
{
using namespace test;

constexpr double sample_rate = 48000.0;
constexpr Dials engaged {
    .glitt = 0.7f, .calm = 0.3f, .shine = 0.6f, .clouds = 0.7f, .size = 0.6f, .color_hz = 9000.0f
};

void engage(TheProcessor& processor)
{
    const std::pair<const char*, float> values[] = {
        { ParamIds::glitt, engaged.glitt },
        { ParamIds::calm, engaged.calm },
        { ParamIds::shine, engaged.shine },
        { ParamIds::clouds, engaged.clouds },
        { ParamIds::size, engaged.size },
        { ParamIds::color, engaged.color_hz },
        { ParamIds::wet, 0.8f },
    };
    for (const auto& [id, value] : values)
    {
        auto& param = *processor.get_model()->get_params_state().getParameter(id);
        param.setValueNotifyingHost(param.convertTo0to1(value));
    }
}

juce::AudioBuffer<float> noise_block(int frames)
{
    juce::AudioBuffer<float> buffer { 2, frames };
    juce::Random random { 3 };
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < frames; ++i)
            buffer.setSample(channel, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    return buffer;
}

/// "frame" is the time per stereo frame.
void report_per_frame(benchmark::State& state, int frames)
{
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// A prepared, engaged processor with a block of noise to play, past the start, where the grain buffers fill and the
/// reverb builds up.
struct Host
{
    explicit Host(int block_frames) : frames { block_frames }, input { noise_block(frames) }, buffer { 2, frames }
    {
        engage(processor);
        processor.prepareToPlay(sample_rate, frames);
        for (int i = 0; i < 48000 / frames; ++i)
            play();
    }

    void play()
    {
        buffer.makeCopyOf(input, true);
        processor.processBlock(buffer, midi);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }

    int frames;
    TheProcessor processor;
    juce::AudioBuffer<float> input;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

/// `processBlock` as the host calls it; with automation, every parameter moves before every block.
void process_block(benchmark::State& state, bool automated)
{
    Host host { static_cast<int>(state.range(0)) };
    const auto params = host.processor.getParameters();

    int block = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        if (automated)
        {
            ++block;
            for (int i = 0; i < params.size(); ++i)
                params[i]->setValue(0.2f + 0.6f * static_cast<float>((block + 5 * i) % 64) / 64.0f);
        }
        host.play();
    }
    report_per_frame(state, host.frames);
}

void vusk_process_block(benchmark::State& state)
{
    process_block(state, false);
}
BENCHMARK(vusk_process_block)->Arg(64)->Arg(512);

void vusk_process_block_automated(benchmark::State& state)
{
    process_block(state, true);
}
BENCHMARK(vusk_process_block_automated)->Arg(64)->Arg(512);

/// The same chain on the plain engines, with the model's crossfade left out, in chunks as the processor cuts them.
struct PlainHost
{
    explicit PlainHost(int block_frames) : frames { block_frames }, input { noise_block(frames) }, buffer { 2, frames }
    {
        chain.prepare(sample_rate);
        for (int i = 0; i < 48000 / frames; ++i)
            play();
    }

    void play()
    {
        buffer.makeCopyOf(input, true);
        for (int offset = 0; offset < frames; offset += max_chunk_samples)
            chain.process(engaged, buffer.getWritePointer(0, offset), buffer.getWritePointer(1, offset),
                          std::min(max_chunk_samples, frames - offset));
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }

    int frames;
    PlainChain chain { 11 };
    juce::AudioBuffer<float> input;
    juce::AudioBuffer<float> buffer;
};

/// `processBlock` and the plain chain by turns, a second of blocks each, so that both meet the same machine
/// and yet neither finds its memory swept out by the other at every block. The time is Vusk's, per stretch; "frame"
/// and "plain" are the times per frame, and "ratio" how many times as fast Vusk is.
void vusk_against_plain(benchmark::State& state)
{
    Host host { static_cast<int>(state.range(0)) };
    PlainHost plain { host.frames };
    const int blocks = std::max(48000 / host.frames, 1);

    using Clock = std::chrono::steady_clock;
    Clock::duration vusk_time {};
    Clock::duration plain_time {};
    for ([[maybe_unused]] auto _ : state)
    {
        const auto start = Clock::now();
        for (int block = 0; block < blocks; ++block)
            host.play();
        const auto between = Clock::now();
        for (int block = 0; block < blocks; ++block)
            plain.play();
        const auto end = Clock::now();

        vusk_time += between - start;
        plain_time += end - between;
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }

    report_per_frame(state, blocks * host.frames);
    const double frames = static_cast<double>(state.iterations()) * blocks * host.frames;
    state.counters["plain"] = std::chrono::duration<double>(plain_time).count() / frames;
    state.counters["ratio"] = std::chrono::duration<double>(plain_time) / std::chrono::duration<double>(vusk_time);
}
BENCHMARK(vusk_against_plain)->Arg(64)->Arg(512)->UseManualTime();

/// The block lengths of a host that splits its blocks at each automation point, or plays live, and of one that doesn't.
constexpr std::array sweep_frames { 16, 32, 64, 128, 512 };

/// One instance, prepared for the longest, plays blocks of each length in `sweep_frames` by turns, a quarter of a
/// second of audio each, so that every length meets the same machine and the same instance. "ns16" to "ns512" are the
/// times per frame, the medians over the turns; "call" and "per_frame" are the least-squares line through the times per
/// call, time = call + per_frame × frames, in ns; "x16" and "x64" are the times per frame at 16 and 64 frames over that
/// at 512. The time is that of a whole round of turns.
void vusk_block_sweep(benchmark::State& state)
{
    constexpr int longest = sweep_frames.back();
    constexpr int turn_frames = 48 * longest; // a whole number of blocks of every length
    struct Turn
    {
        int frames;
        juce::AudioBuffer<float> input;
        juce::AudioBuffer<float> buffer;
    };
    std::vector<Turn> turns;
    for (const int frames : sweep_frames)
        turns.push_back({ frames, noise_block(frames), juce::AudioBuffer<float> { 2, frames } });

    Host host { longest };
    juce::MidiBuffer midi;
    const auto play = [&](Turn& turn)
    {
        for (int block = 0; block < turn_frames / turn.frames; ++block)
        {
            turn.buffer.makeCopyOf(turn.input, true);
            host.processor.processBlock(turn.buffer, midi);
            benchmark::DoNotOptimize(turn.buffer.getReadPointer(0));
        }
    };
    for (auto& turn : turns) // each length once before the timing, as a host that has played them all before
        play(turn);

    using Clock = std::chrono::steady_clock;
    std::array<std::vector<double>, sweep_frames.size()> ns_per_frame; // [length][round]
    std::size_t round = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        double round_seconds = 0.0;
        for (std::size_t i = 0; i < turns.size(); ++i)
        {
            const std::size_t length = (round + i) % turns.size(); // each length follows each other by turns
            const auto start = Clock::now();
            play(turns[length]);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            ns_per_frame[length].push_back(seconds * 1e9 / turn_frames);
            round_seconds += seconds;
        }
        state.SetIterationTime(round_seconds);
        ++round;
    }
    if (round == 0)
        return;

    std::array<double, sweep_frames.size()> medians {};
    for (std::size_t length = 0; length < sweep_frames.size(); ++length)
    {
        auto& times = ns_per_frame[length];
        std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
        medians[length] = times[times.size() / 2];
        state.counters["ns" + std::to_string(sweep_frames[length])] = medians[length];
    }

    double mean_frames = 0.0;
    double mean_call = 0.0;
    for (std::size_t length = 0; length < sweep_frames.size(); ++length)
    {
        mean_frames += sweep_frames[length];
        mean_call += medians[length] * sweep_frames[length];
    }
    mean_frames /= sweep_frames.size();
    mean_call /= sweep_frames.size();
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t length = 0; length < sweep_frames.size(); ++length)
    {
        const double frames = sweep_frames[length] - mean_frames;
        covariance += frames * (medians[length] * sweep_frames[length] - mean_call);
        variance += frames * frames;
    }
    const double per_frame = covariance / variance;
    state.counters["per_frame"] = per_frame;
    state.counters["call"] = mean_call - per_frame * mean_frames;
    const auto relative = [&](int frames)
    {
        return medians[static_cast<std::size_t>(std::ranges::find(sweep_frames, frames) - sweep_frames.begin())]
               / medians.back();
    };
    state.counters["x16"] = relative(16);
    state.counters["x64"] = relative(64);
}
BENCHMARK(vusk_block_sweep)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Times `process (left, right, count)` on a block of noise cut into chunks, after a second of warming up.
template <typename Process>
void time_in_chunks(benchmark::State& state, Process process)
{
    const int frames = static_cast<int>(state.range(0));
    const auto input = noise_block(frames);
    juce::AudioBuffer<float> buffer { 2, frames };
    const auto run = [&]
    {
        buffer.makeCopyOf(input, true);
        for (int offset = 0; offset < frames; offset += max_chunk_samples)
            process(buffer.getWritePointer(0, offset), buffer.getWritePointer(1, offset),
                    std::min(max_chunk_samples, frames - offset));
    };
    for (int i = 0; i < 48000 / frames; ++i)
        run();

    for ([[maybe_unused]] auto _ : state)
    {
        run();
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    report_per_frame(state, frames);
}

/// The plain chain alone: the floor that Vusk must beat.
void plain_chain(benchmark::State& state)
{
    PlainHost plain { static_cast<int>(state.range(0)) };
    for ([[maybe_unused]] auto _ : state)
        plain.play();
    report_per_frame(state, plain.frames);
}
BENCHMARK(plain_chain)->Arg(64)->Arg(512);

/// The effect chain alone, without the processor and the model around it.
void vusk_chain(benchmark::State& state)
{
    TheVornFx chain { [] { return engaged; }, 11 };
    chain.prepare(sample_rate);
    time_in_chunks(state,
                   [&](float* left, float* right, int count)
                   {
                       StereoBlock block { left, right, count };
                       chain.process(block, count);
                   });
}
BENCHMARK(vusk_chain)->Arg(64)->Arg(512);

/// The framework's reverb, a yardstick of what a host is used to paying for a reverb.
void juce_reverb(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0));
    juce::Reverb reverb;
    reverb.setSampleRate(sample_rate);
    reverb.setParameters({ 0.8f, 0.5f, 0.33f, 0.4f, 1.0f, 0.0f });
    const auto input = noise_block(frames);
    juce::AudioBuffer<float> buffer { 2, frames };
    for ([[maybe_unused]] auto _ : state)
    {
        buffer.makeCopyOf(input, true);
        reverb.processStereo(buffer.getWritePointer(0), buffer.getWritePointer(1), frames);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    report_per_frame(state, frames);
}
BENCHMARK(juce_reverb)->Arg(64)->Arg(512);

/// Puts a start-up preset in place, which every new instance loads, and returns the chunk of that sound.
juce::MemoryBlock install_start_up_preset()
{
    TheProcessor source;
    engage(source);
    (void)source.get_model()->save_to_file(PluginSpec::get_factory_state_file(), false);
    juce::MemoryBlock chunk;
    source.getStateInformation(chunk);
    return chunk;
}

/// A further instance, built, prepared and destroyed; "MiB" is all that it allocates on the way, an upper bound on
/// what it holds.
void vusk_instance_lifetime(benchmark::State& state)
{
    (void)install_start_up_preset();
    const TheProcessor first; // the process-wide parts exist already
    double bytes = 0.0;
    for ([[maybe_unused]] auto _ : state)
    {
        const HeapWatch heap;
        auto processor = std::make_unique<TheProcessor>();
        processor->prepareToPlay(sample_rate, 512);
        bytes = static_cast<double>(heap.bytes_allocated());
        processor.reset();
    }
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(vusk_instance_lifetime)->Unit(benchmark::kMillisecond)->Iterations(20);

enum class Step
{
    create,
    restore,
    destroy
};

/// One step of an instance's life, alone, on the framework's message thread or on a thread of the host's own while
/// the message thread runs.
void instance_step(benchmark::State& state, Step step, bool on_host_thread)
{
    const auto chunk = install_start_up_preset();
    const TheProcessor first;

    for ([[maybe_unused]] auto _ : state)
    {
        std::unique_ptr<TheProcessor> processor;
        double seconds = 0.0;
        const auto timed = [&](Step timed_step, const std::function<void()>& action)
        {
            const auto start = std::chrono::steady_clock::now();
            action();
            if (timed_step == step)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        const auto life = [&]
        {
            timed(Step::create, [&] { processor = std::make_unique<TheProcessor>(); });
            timed(Step::restore,
                  [&] { processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize())); });
            timed(Step::destroy, [&] { processor.reset(); });
        };

        if (on_host_thread)
        {
            std::atomic<bool> done = false;
            std::thread host { [&]
                               {
                                   life();
                                   done = true;
                               } };
            (void)pump_until([&] { return done.load(); });
            host.join();
        }
        else
        {
            life();
        }
        state.SetIterationTime(seconds);
        pump_messages();
    }
}

void vusk_create(benchmark::State& state)
{
    instance_step(state, Step::create, state.range(0) != 0);
}
void vusk_restore(benchmark::State& state)
{
    instance_step(state, Step::restore, state.range(0) != 0);
}
void vusk_destroy(benchmark::State& state)
{
    instance_step(state, Step::destroy, state.range(0) != 0);
}
/// Each step on the message thread and on a host's thread, timed by hand, twenty times.
void as_instance_step(benchmark::internal::Benchmark* step)
{
    step->ArgName("host_thread")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
}
BENCHMARK(vusk_create)->Apply(as_instance_step);
BENCHMARK(vusk_restore)->Apply(as_instance_step);
BENCHMARK(vusk_destroy)->Apply(as_instance_step);
} // namespace
} // namespace zelk
