/*
 * Keeps the instances playing from several threads. Each thread strides over its own slots, so no
 * two of these threads meet at one, and hands each slot a callback that plays one block: it picks
 * a length, fills the input, sets parameters, moves the transport, then processes and checks the
 * output. Generator and buffers belong to the thread, while slots and counters are shared with the
 * rest of the run. Stopping sets a flag that is read between passes, then joins.
 */
#include "tools/host/abuse/AudioThreads.h"

#include <cmath>

namespace vusk_host
{
namespace
{
/// What an audio thread keeps between blocks.
struct AudioThreadWork
{
    explicit AudioThreadWork(juce::int64 seed) : random { seed } {}

    juce::Random random;
    // Allocated once at the largest size, so that later blocks only shrink or regrow within it.
    juce::AudioBuffer<float> buffer { 2, abuse_max_block_samples };
    juce::MidiBuffer midi;
};

int pick_length(juce::Random& random, int max_block_samples)
{
    // Empty, single-sample and full blocks get at least one chance in 16 each, as a plain random
    // length would seldom hit them.
    switch (random.nextInt(16))
    {
        case 0: return 0;
        case 1: return 1;
        case 2: return max_block_samples;
        default: return 1 + random.nextInt(max_block_samples);
    }
}

/// Silence, noise, a loud noise, a click or a constant: all finite, some far above full scale.
void fill_input(juce::Random& random, juce::AudioBuffer<float>& buffer)
{
    buffer.clear();
    const int length = buffer.getNumSamples();
    // An empty block has no place for the click, and nextInt needs a range above zero.
    if (length == 0)
        return;
    const int kind = random.nextInt(5);
    // The loud noise gets a level from 1 up to 64, the other kinds one below 1.
    const float level = kind == 2 ? 1.0f + 63.0f * random.nextFloat() : random.nextFloat();
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer(channel);
        switch (kind)
        {
            case 0: break;
            case 1:
            case 2:
                for (int i = 0; i < length; ++i)
                    samples[i] = level * (2.0f * random.nextFloat() - 1.0f);
                break;
            case 3: samples[random.nextInt(length)] = level; break;
            default: std::fill_n(samples, length, random.nextBool() ? level : -level); break;
        }
    }
}

bool is_finite(const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = buffer.getReadPointer(channel);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (!std::isfinite(samples[i]))
                return false;
    }
    return true;
}

/// Sets a few parameters before the block, as a host plays back its automation. The bypass is on for a quarter of
/// the times that it is touched.
void automate(juce::Random& random, juce::AudioPluginInstance& instance, Counts& counts)
{
    const auto& params = instance.getParameters();
    if (params.isEmpty())
        return;
    const auto* bypass = instance.getBypassParameter();
    for (int changes = random.nextInt(4); changes > 0; --changes)
    {
        auto* param = params[random.nextInt(params.size())];
        // Sets the value without telling listeners, unlike the gestures of the message thread.
        param->setValue(param == bypass ? (now_and_then(random, 4) ? 1.0f : 0.0f) : pick_value(random));
        counts.automated_values++;
    }
}

void play_block(AudioThreadWork& work, juce::AudioPluginInstance& instance, Transport& transport, int max_block_samples,
                Counts& counts)
{
    auto& buffer = work.buffer;
    const int length = pick_length(work.random, max_block_samples);
    // The last argument keeps the allocated memory when the length changes.
    buffer.setSize(2, length, false, false, true);
    fill_input(work.random, buffer);
    automate(work.random, instance, counts);
    transport.advance(work.random, length, instance.getSampleRate());

    instance.processBlock(buffer, work.midi);
    // Whatever MIDI the instance put out would otherwise be its input in the next block.
    work.midi.clear();

    counts.blocks++;
    counts.samples += length;
    // Counts the block once, however many of its samples are bad.
    if (!is_finite(buffer))
        counts.non_finite_blocks++;
}
} // namespace

AudioThreads::AudioThreads(Slots& slots, Counts& counts, juce::int64 seed)
    : _slots { slots },
      _counts { counts },
      _seed { seed }
{
    for (int i = 0; i < count; ++i)
        _threads.emplace_back([this, i] { _run(i); });
}

void AudioThreads::stop()
{
    // The flag must come before the joins, or they would wait forever. A second call finds no
    // threads left and does nothing.
    _stopping = true;
    for (auto& thread : _threads)
        thread.join();
    _threads.clear();
}

void AudioThreads::_run(int thread_index)
{
    // Gives each thread a sequence of its own: seed 1 yields 7920 to 7923 for the four threads.
    AudioThreadWork work { _seed * 7919 + thread_index + 1 };
    while (!_stopping)
    {
        bool processed = false;
        for (int i = thread_index; i < abuse_instance_count; i += count)
        {
            auto& slot = _slots[i];
            // The call stands left of the `||` so that it runs for every slot, even after an
            // earlier one has played.
            processed =
                slot.try_play([&](HostedPlugin& plugin, int max_block_samples)
                              { play_block(work, plugin.instance(), slot.transport, max_block_samples, _counts); })
                || processed;
        }
        // Beats on every pass, so a thread that finds nothing to play still shows that it is
        // alive.
        _heartbeats[thread_index].beat();
        if (!processed)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace vusk_host
