// The sound engines against their plain forms, at 48 kHz, as the product drives them.
// Compare "frame" (the time per stereo frame) of a shipped engine with that of its plain form in the same run.
// On a busy machine, compare the least times of a few interleaved repetitions:
//   SoundEngineBench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "tests/reference/PlainClouds.h"
#include "tests/reference/PlainGrains.h"
#include "tests/reference/Sound.h"
#include "zelk_lib/dsp/CloudsReverb.h"
#include "zelk_lib/dsp/GrainFx.h"

#include <benchmark/benchmark.h>

namespace zelk
{
namespace
{
using test::Sound;

constexpr int sample_rate = 48000;
constexpr std::uint32_t seed = 5;

/// What the engine hears while it is measured.
enum class Signal
{
    noise,
    silence, ///< from a reset on
    tail,    ///< silence after noise
};

// The clouds stage with the product's density and the "size" dial at 0.5.
constexpr CloudsReverb::Inputs clouds_inputs {
    .early_level = 0.0f, .line_count = 1.0f, .density = 0.8f, .decay = 0.65f
};

/// On the widest instructions that the processor has, or on those that every x86-64 has.
template <bool narrowest>
struct ShippedClouds
{
    ShippedClouds()
    {
        reverb.prepare(sample_rate);
        reverb.inputs = clouds_inputs;
    }

    void process(StereoBlock& block) noexcept { reverb.process(block, block, block.length()); }
    void reset() noexcept { reverb.reset(); }

    CloudsReverb reverb { { .phase_seed = seed,
                            .longest_line_ms = 34.0,
                            .instructions =
                                narrowest ? CloudsFX::InstructionSet::sse2 : CloudsFX::best_instruction_set() } };
};

struct PlainClouds
{
    PlainClouds()
    {
        reverb.prepare(sample_rate);
        reverb.inputs = { clouds_inputs.early_level, clouds_inputs.line_count, clouds_inputs.density,
                          clouds_inputs.decay };
    }

    void process(StereoBlock& block) { reverb.process(block.left(), block.right(), block.length()); }
    void reset() { reverb.reset(); }

    test::PlainClouds reverb { seed };
};

/// The settings of the two grain stages with the dials glitt 0.7, calm 0.1 and shine 0.6.
std::array<GrainSettings, 2> product_grain_settings()
{
    const GrainFx::Params params[] = {
        { 6.6f, 0.896f, 3.0f, 12.0f, -0.8f, 0.065f, 1.0f, 0.0f },
        { 8.6f, 2.379f, 0.081f, 12.0f, -0.8f, 0.065f, 1.0f, 0.0f },
    };
    std::array<GrainSettings, 2> settings;
    for (std::size_t stage = 0; stage < settings.size(); ++stage)
    {
        GrainFx grains { 20, 0.1f, 0 };
        grains.set_params(params[stage]);
        settings[stage] = grains.get_settings();
    }
    return settings;
}

template <typename Engine>
struct TwoGrainStages
{
    TwoGrainStages()
    {
        const auto settings = product_grain_settings();
        for (std::size_t stage = 0; stage < stages.size(); ++stage)
        {
            stages[stage].prepare(sample_rate);
            stages[stage].settings = settings[stage];
        }
    }

    void process(StereoBlock& block)
    {
        for (auto& stage : stages)
            stage.render(block.left(), block.right(), block.left(), block.right(), block.length());
    }

    void reset()
    {
        for (auto& stage : stages)
            stage.reset();
    }

    std::array<Engine, 2> stages { Engine { 20, 10.0f, seed }, Engine { 20, 10.0f, ~seed } };
};

template <typename Engine>
void run(benchmark::State& state, Signal signal)
{
    const int block_frames = static_cast<int>(state.range(0));
    const juce::ScopedNoDenormals no_denormals; // as the processor runs every block
    const auto noise = Sound::noise(sample_rate);

    Engine engine;
    StereoBlock block { block_frames };
    const auto feed = [&](const Sound& sound, int start)
    {
        std::copy_n(sound.left.begin() + start, block_frames, block.left());
        std::copy_n(sound.right.begin() + start, block_frames, block.right());
        engine.process(block);
        benchmark::DoNotOptimize(block.left()[block_frames - 1]);
    };

    // Long enough for the longest grains to overlap as they are meant to, and for the reverb's lines to sound.
    for (int second = 0; second < 3; ++second)
        for (int start = 0; start + block_frames <= noise.frames(); start += block_frames)
            feed(noise, start);
    if (signal == Signal::silence)
        engine.reset();

    const auto input = signal == Signal::noise ? noise : Sound::silence(noise.frames());
    int start = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        feed(input, start);
        start = start + 2 * block_frames <= input.frames() ? start + block_frames : 0;
    }

    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(block_frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Engine>
void register_all(const char* name)
{
    for (const auto& [signal, signal_name] :
         { std::pair { Signal::noise, "noise" }, { Signal::silence, "silence" }, { Signal::tail, "tail" } })
    {
        benchmark::RegisterBenchmark(std::string { name }.append("/").append(signal_name).c_str(),
                                     [signal = signal](benchmark::State& state) { run<Engine>(state, signal); })
            ->ComputeStatistics("min", [](const std::vector<double>& times) { return std::ranges::min(times); })
            ->ArgName("block")
            ->Arg(64)
            ->Arg(256);
    }
}

const bool registered = []
{
    register_all<ShippedClouds<false>>("clouds/shipped");
    register_all<ShippedClouds<true>>("clouds/shipped-sse2");
    register_all<PlainClouds>("clouds/plain");
    register_all<TwoGrainStages<GrainFxImpl>>("grains/shipped");
    register_all<TwoGrainStages<test::PlainGrains>>("grains/plain");
    return true;
}();
} // namespace
} // namespace zelk
