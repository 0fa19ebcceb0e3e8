/*
 * Supplies the working parts of an abuse run: random setups and values, a transport, the slots
 * that hold the instances, the counters and a watchdog. An audio thread enters through
 * Slot::try_process, which fills a block, automates parameters, moves the transport, plays the
 * block and checks the output. Store and restore take a different lock from playing, so they can
 * overlap a block, while putting an instance in or taking it out needs both. The watchdog reads
 * the heartbeats on a thread of its own.
 */
#include "tools/host/AbuseParts.h"

#include <cmath>
#include <iostream>

namespace vusk_host
{
namespace
{
constexpr double common_rates_hz[] = { 8000.0,  11025.0, 16000.0, 22050.0,  32000.0,  44100.0,
                                       48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 384000.0 };
constexpr double lowest_rate_hz = 8000.0;
constexpr double highest_rate_hz = 384000.0;
constexpr juce::uint32 longest_silence_ms = 60'000;
constexpr double grace_after_run_ms = 180'000.0;
constexpr int watch_interval_ms = 500;

// Lengths 0, 1 and the maximum each come up once in 16 times, and the other 13 are spread evenly
// from 1 to the maximum. The maximum must be above 0.
int pick_length(juce::Random& random, int max_block_samples)
{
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
    // The buffer is reused between blocks. Silence writes nothing and a click writes one sample
    // per channel, so old samples would otherwise remain.
    buffer.clear();
    const int length = buffer.getNumSamples();
    // An empty block has no position for the click to land on.
    if (length == 0)
        return;
    const int kind = random.nextInt(5);
    // The loud noise gets a level from 1 up to 64, the other kinds stay below 1. All channels
    // share the level, but each draws its own noise, click position or sign.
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

// An empty buffer counts as finite.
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
    // May be null, in which case no parameter matches it and all get an ordinary value.
    const auto* bypass = instance.getBypassParameter();
    // From 0 to 3 changes; the same parameter can be drawn twice, and the later value then stands.
    for (int changes = random.nextInt(4); changes > 0; --changes)
    {
        auto* param = params[random.nextInt(params.size())];
        param->setValue(param == bypass ? (now_and_then(random, 4) ? 1.0f : 0.0f) : pick_value(random));
        counts.automated_values++;
    }
}
} // namespace

bool now_and_then(juce::Random& random, int chance)
{
    // The chance must be above 0; with 1 the answer is always true.
    return random.nextInt(chance) == 0;
}

Setup pick_setup(juce::Random& random)
{
    Setup setup;
    setup.sample_rate = now_and_then(random, 4)
                            ? lowest_rate_hz + (highest_rate_hz - lowest_rate_hz) * random.nextDouble()
                            : common_rates_hz[random.nextInt(static_cast<int>(std::size(common_rates_hz)))];
    constexpr int usual_blocks[] = { 32, 64, 128, 256, 441, 512, 1024, 2048, abuse_max_block_samples };
    setup.max_block_samples = now_and_then(random, 3) ? 1 + random.nextInt(abuse_max_block_samples)
                                                      : usual_blocks[random.nextInt(std::size(usual_blocks))];
    return setup;
}

float pick_value(juce::Random& random)
{
    switch (random.nextInt(4))
    {
        case 0: return 0.0f;
        case 1: return 1.0f;
        default: return random.nextFloat();
    }
}

// The counters are read one after another and not as one snapshot, so the figures only surely fit
// together once the threads have stopped.
void Counts::write(std::ostream& out) const
{
    out << "instances created: " << instances_created << " (and destroyed: " << instances_destroyed << ")\n"
        << "blocks processed: " << blocks << " (" << samples << " samples)\n"
        << "automated values: " << automated_values << " (and gestures: " << automation_gestures << ")\n"
        << "state round trips: " << state_round_trips << " (and damaged states handed over: " << damaged_states << ")\n"
        << "editor opens: " << editor_opens << "\n"
        << "rate changes: " << rate_changes << ", resets: " << resets << "\n"
        << "reloads: " << reloads << "\n"
        << "blocks with a sample that is not finite: " << non_finite_blocks << "\n";
}

juce::uint32 Heartbeat::silent_ms() const noexcept
{
    // Unsigned subtraction keeps the gap right when the counter wraps: a beat at 4294967290 read
    // at 4 gives 10 ms.
    return juce::Time::getMillisecondCounter() - _ms.load(std::memory_order_relaxed);
}

// The heartbeats are kept by reference and must outlive the watchdog. A run of 10 seconds gets its
// deadline 10,000 + 180,000 = 190,000 ms from now.
Watchdog::Watchdog(const Heartbeats& heartbeats, double run_seconds)
    : _heartbeats { heartbeats },
      _deadline_ms { juce::Time::getMillisecondCounterHiRes() + 1000.0 * run_seconds + grace_after_run_ms },
      _thread { [this] { _watch(); } }
{
}

// Can be called again, as the destructor does: once joined, the thread is no longer joinable.
void Watchdog::stop()
{
    {
        // The flag changes under the mutex so that the watcher cannot miss it between its check
        // and its sleep. The scope frees the mutex before the join, since the watcher needs it to
        // wake up and leave.
        const std::scoped_lock lock { _mutex };
        _stopped = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void Watchdog::_watch()
{
    const auto fail = [](const juce::String& what)
    {
        std::cerr << "vusk-host: " << what << ": a deadlock, or a call that never returns" << std::endl;
        // Leaves without running destructors or exit handlers, which could themselves wait for the
        // stuck thread.
        std::_Exit(3);
    };

    std::unique_lock lock { _mutex };
    // Gives false after each 500 ms without a stop, which runs the checks below, and true once
    // stopped, which ends the loop.
    while (!_wake.wait_for(lock, std::chrono::milliseconds(watch_interval_ms), [this] { return _stopped; }))
    {
        if (_heartbeats.message.silent_ms() > longest_silence_ms)
            fail("the message thread has stood still for a minute");
        if (_heartbeats.state.silent_ms() > longest_silence_ms)
            fail("the state thread has stood still for a minute");
        for (std::size_t i = 0; i < _heartbeats.audio.size(); ++i)
            if (_heartbeats.audio[i].silent_ms() > longest_silence_ms)
                fail("audio thread " + juce::String(i + 1) + " has stood still for a minute");
        // Catches a run whose threads all still beat but which does not come to its end.
        if (juce::Time::getMillisecondCounterHiRes() > _deadline_ms)
            fail("the run has not ended three minutes after its time");
    }
}

void Transport::advance(juce::Random& random, int samples, double sample_rate)
{
    // Kept for getPosition, which divides by it, so it must not be 0.
    _sample_rate = sample_rate;
    if (now_and_then(random, 64))
        _present = !_present;
    if (now_and_then(random, 32))
        _playing = !_playing;
    if (now_and_then(random, 64))
        _looping = !_looping;
    if (now_and_then(random, 64)) // a jump, now and then into the count-in before the start
        _time_samples = random.nextInt64() % (juce::int64 { 1 } << 36) - (juce::int64 { 1 } << 16);
    if (now_and_then(random, 128))
        _bpm = 20.0 + 980.0 * random.nextDouble();
    if (now_and_then(random, 128))
        _metre = { 1 + random.nextInt(32), 1 << random.nextInt(6) };

    if (_playing)
        _time_samples += samples;
    // The loop is four seconds long: at 48 kHz the position returns to 0 once it is past 192,000
    // samples.
    if (_looping && _time_samples > 4 * static_cast<juce::int64>(sample_rate))
        _time_samples = 0;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Transport::getPosition() const
{
    if (!_present)
        return {};

    const double seconds = static_cast<double>(_time_samples) / _sample_rate;
    const double quarters = seconds * _bpm / 60.0;
    // The length of a bar in quarter notes: 6/8 gives 4 * 6 / 8 = 3. A position of 7.5 quarters
    // then lies in the bar that starts at 6.
    const double bar_quarters = 4.0 * _metre.numerator / _metre.denominator;
    PositionInfo info;
    info.setTimeInSamples(_time_samples);
    info.setTimeInSeconds(seconds);
    info.setBpm(_bpm);
    info.setTimeSignature(_metre);
    info.setPpqPosition(quarters);
    info.setPpqPositionOfLastBarStart(std::floor(quarters / bar_quarters) * bar_quarters);
    info.setIsPlaying(_playing);
    info.setIsLooping(_looping);
    // Four seconds in quarter notes, to match the wrap in advance: 8 at 120 bpm.
    info.setLoopPoints(LoopPoints { 0.0, 4.0 * _bpm / 60.0 });
    return info;
}

void Slot::take(std::unique_ptr<HostedPlugin> plugin, const Setup& setup)
{
    const std::scoped_lock lock { _processing, _storing };
    // The instance and its largest block change under the same locks, so try_process cannot draw a
    // length meant for another instance. The setup must be the one that the plug-in was prepared
    // with.
    _plugin = std::move(plugin);
    _max_block_samples = setup.max_block_samples;
    _claimed = false;
}

std::unique_ptr<HostedPlugin> Slot::try_give_up()
{
    // std::try_lock gives -1 only when it holds both locks; otherwise it has released what it
    // took. A claim stays in place after a failed try, so a later one finds the locks free sooner.
    if (_plugin == nullptr || std::try_lock(_processing, _storing) != -1)
        return nullptr;
    auto plugin = std::move(_plugin);
    _claimed = false;
    _processing.unlock();
    _storing.unlock();
    // Handed over after both locks are released, so the caller destroys the instance without
    // holding up another thread.
    return plugin;
}

bool Slot::try_process(AudioThreadWork& work, Counts& counts)
{
    if (_claimed)
        return false;
    // Does not wait: when the lock is taken, this slot's block is skipped and the caller gets
    // false.
    const std::unique_lock lock { _processing, std::try_to_lock };
    if (!lock.owns_lock() || _plugin == nullptr)
        return false;

    auto& instance = _plugin->instance();
    auto& buffer = work.buffer;
    const int length = pick_length(work.random, _max_block_samples);
    // The last argument keeps the memory already allocated, so a shorter block needs no new
    // allocation.
    buffer.setSize(2, length, false, false, true);
    fill_input(work.random, buffer);
    automate(work.random, instance, counts);
    transport.advance(work.random, length, instance.getSampleRate());

    instance.processBlock(buffer, work.midi);
    // Drops events that the instance left behind, so they do not enter the next block, perhaps in
    // another slot.
    work.midi.clear();

    counts.blocks++;
    counts.samples += length;
    if (!is_finite(buffer))
        counts.non_finite_blocks++;
    return true;
}

juce::MemoryBlock Slot::store_state()
{
    if (_claimed)
        return {};
    // Waits for the storing lock, but leaves the processing lock alone so that blocks can go on
    // meanwhile.
    const std::scoped_lock lock { _storing };
    return _plugin != nullptr ? _plugin->store_state() : juce::MemoryBlock {};
}

// False can mean a claimed slot, an empty one or a state that the plug-in did not restore.
bool Slot::restore_state(const juce::MemoryBlock& state)
{
    if (_claimed)
        return false;
    const std::scoped_lock lock { _storing };
    return _plugin != nullptr && _plugin->restore_state(state);
}
} // namespace vusk_host
