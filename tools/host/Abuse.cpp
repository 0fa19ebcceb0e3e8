#include "tools/host/Abuse.h"

#include "tools/host/AbuseParts.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/XDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <thread>

namespace vusk_host
{
namespace
{
constexpr int instance_count = 16;
constexpr int audio_thread_count = abuse_audio_thread_count;
constexpr int tick_ms = 5;

/// The library is unloaded this often, but at least once in a run of a few seconds.
constexpr double longest_reload_interval_seconds = 30.0;
constexpr double shortest_reload_interval_seconds = 1.0;

/// ThreadSanitizer names the code of a library only where the library lay when it first named any code, so a report
/// after a reload would be a row of unnamed addresses that no suppression matches. Under it, the library comes and
/// goes in the first half of the run, and the editors, which bring the one report that is suppressed, open in the
/// second half only.
#if defined(__SANITIZE_THREAD__)
constexpr bool reloads_before_editors = true;
#else
constexpr bool reloads_before_editors = false;
#endif

/// What the message thread does on a tick, with the weights by which it picks.
enum class Action
{
    nothing,
    replace_instance,
    change_rate,
    reset,
    automate,
};

constexpr std::pair<Action, int> action_weights[] = {
    { Action::nothing, 20 }, { Action::replace_instance, 2 }, { Action::change_rate, 4 },
    { Action::reset, 4 },    { Action::automate, 12 },
};

Action pick_action(juce::Random& random)
{
    int total = 0;
    for (const auto& [action, weight] : action_weights)
        total += weight;
    int pick = random.nextInt(total);
    for (const auto& [action, weight] : action_weights)
    {
        if (pick < weight)
            return action;
        pick -= weight;
    }
    return Action::nothing;
}

/// Whether the process has the library loaded: whether code of it is mapped. A sanitizer may map the file to read
/// its symbols, but not to run it. Where the system does not tell, the library is taken as gone.
bool is_loaded(const juce::String& library_name)
{
    const juce::File maps { "/proc/self/maps" };
    for (const auto& line : juce::StringArray::fromLines(maps.loadFileAsString()))
    {
        const auto permissions = line.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);
        if (permissions.containsChar('x') && line.endsWith("/" + library_name))
            return true;
    }
    return false;
}

/// A window of its own for each editor, as hosts give them.
class EditorWindow final : public juce::DocumentWindow
{
public:
    EditorWindow(juce::AudioProcessorEditor* editor, int index)
        : juce::DocumentWindow { "Vusk " + juce::String(index), juce::Colours::black, 0 }
    {
        setContentOwned(editor, true);
        setTopLeftPosition(40 * index, 30 * index);
        setVisible(true);
    }
};

/// The message thread's part: it builds, replaces, prepares, resets and automates the instances, opens and closes
/// their editors, unloads the library now and then, and ends the run.
class Conductor final : private juce::Timer
{
public:
    Conductor(const AbuseJob& job, juce::PluginDescription description)
        : _job { job },
          _description { std::move(description) },
          _library_name { _description.fileOrIdentifier.fromLastOccurrenceOf("/", false, false)
                              .upToLastOccurrenceOf(".", false, false)
                          + ".so" },
          _random { job.seed },
          _reload_interval_ms {
              1000.0 * std::clamp(job.seconds / 3.0, shortest_reload_interval_seconds, longest_reload_interval_seconds)
          },
          _watchdog { _heartbeats, job.seconds }
    {
        for (int i = 0; i < audio_thread_count; ++i)
            _audio_threads.emplace_back([this, i] { _run_audio(i); });
        _state_thread = std::thread { [this] { _run_state(); } };
        _started_ms = juce::Time::getMillisecondCounterHiRes();
        _next_reload_ms = _started_ms + _reload_interval_ms;
        _last_reload_ms = _started_ms + 1000.0 * job.seconds * (reloads_before_editors ? 0.5 : 1.0);
        startTimer(tick_ms);
    }

    ~Conductor() override
    {
        stopTimer();
        _stop_threads();
    }

    [[nodiscard]] const Counts& counts() const noexcept { return _counts; }

    /// Why the run ended early, if it did.
    [[nodiscard]] const std::optional<Failure>& failure() const noexcept { return _failure; }

private:
    void timerCallback() override
    {
        try
        {
            _tick();
        }
        catch (const Failure& failure)
        {
            _failure = failure;
            stopTimer();
            _stop_threads();
            juce::MessageManager::getInstance()->stopDispatchLoop();
        }
    }

    void _tick()
    {
        _heartbeats.message.beat();
        const auto now_ms = juce::Time::getMillisecondCounterHiRes();
        _close_due_editors(now_ms);

        if (now_ms - _started_ms >= _job.seconds * 1000.0)
            return _finish();
        _reloading = _reloading || (now_ms >= _next_reload_ms && now_ms < _last_reload_ms);
        if (_reloading)
            return _reload(now_ms);

        for (int i = 0; i < instance_count; ++i)
            if (_slots[i].empty())
            {
                _create(i);
                break;
            }

        if (now_ms >= _next_editor_ms)
            _open_editor(_slots[_random.nextInt(instance_count)], now_ms);

        auto& slot = _slots[_random.nextInt(instance_count)];
        switch (pick_action(_random))
        {
            case Action::nothing: break;
            case Action::replace_instance: _destroy(slot); break;
            case Action::change_rate: _prepare(slot); break;
            case Action::reset: _reset(slot); break;
            case Action::automate: _automate(slot); break;
        }
    }

    void _create(int index)
    {
        auto& slot = _slots[index];
        const auto setup = pick_setup(_random);
        auto plugin = std::make_unique<HostedPlugin>(_description, setup.sample_rate, setup.max_block_samples);
        _counts.instances_created++;
        plugin->instance().setPlayHead(&slot.transport);
        slot.index = index;
        slot.take(std::move(plugin), setup);
    }

    /// Lets the instance go, unless a thread is using it just now.
    bool _destroy(Slot& slot)
    {
        auto plugin = slot.try_give_up();
        if (plugin == nullptr)
            return slot.empty();
        _close_editor(slot);
        if (_random.nextBool())
            plugin->instance().releaseResources();
        plugin.reset();
        _counts.instances_destroyed++;
        return true;
    }

    void _prepare(Slot& slot)
    {
        const auto setup = pick_setup(_random);
        if (slot.try_while_idle(
                [&](HostedPlugin& plugin)
                {
                    if (_random.nextBool())
                        plugin.instance().releaseResources();
                    plugin.instance().setNonRealtime(now_and_then(_random, 4)); // a render, as hosts bounce
                    plugin.instance().prepareToPlay(setup.sample_rate, setup.max_block_samples);
                },
                setup))
            _counts.rate_changes++;
    }

    void _reset(Slot& slot)
    {
        if (slot.try_while_idle([](HostedPlugin& plugin) { plugin.instance().reset(); }))
            _counts.resets++;
    }

    /// As a user turns a dial in the host's own window: a gesture, and the values in it.
    void _automate(Slot& slot)
    {
        slot.while_held(
            [&](HostedPlugin& plugin)
            {
                const auto& params = plugin.instance().getParameters();
                if (params.isEmpty())
                    return;
                auto* param = params[_random.nextInt(params.size())];
                param->beginChangeGesture();
                for (int steps = _random.nextInt(4); steps >= 0; --steps)
                    param->setValueNotifyingHost(pick_value(_random));
                param->endChangeGesture();
                _counts.automation_gestures++;
            });
    }

    void _open_editor(Slot& slot, double now_ms)
    {
        if ((reloads_before_editors && now_ms < _last_reload_ms) || _open_editors >= _job.editors_at_once
            || slot.window != nullptr)
            return;
        slot.while_held(
            [&](HostedPlugin& plugin)
            {
                auto* editor = plugin.instance().createEditorIfNeeded();
                if (editor == nullptr)
                    return;
                slot.window = std::make_unique<EditorWindow>(editor, slot.index);
                slot.window_closes_at_ms = now_ms + 200.0 + 3000.0 * _random.nextDouble();
                _next_editor_ms = now_ms + 1000.0 * _random.nextDouble();
                _open_editors++;
                _counts.editor_opens++;
            });
    }

    void _close_editor(Slot& slot)
    {
        if (slot.window == nullptr)
            return;
        slot.window.reset();
        _open_editors--;
    }

    void _close_due_editors(double now_ms)
    {
        for (auto& slot : _slots)
            if (slot.window != nullptr && now_ms >= slot.window_closes_at_ms)
                _close_editor(slot);
    }

    /// Empties every slot, over as many ticks as the other threads need to let go, then unloads the library.
    void _reload(double now_ms)
    {
        if (!_empty_all())
            return;

        unload_plugin_libraries();
        if (is_loaded(_library_name))
            throw Failure { _library_name + " stayed in memory when the host let it go" };
        _counts.reloads++;
        _reloading = false;
        _next_reload_ms = now_ms + _reload_interval_ms;
    }

    bool _empty_all()
    {
        bool all_empty = true;
        for (auto& slot : _slots)
        {
            slot.claim();
            all_empty = _destroy(slot) && all_empty;
        }
        return all_empty;
    }

    void _stop_threads()
    {
        _stopping = true;
        for (auto& thread : _audio_threads)
            thread.join();
        _audio_threads.clear();
        if (_state_thread.joinable())
            _state_thread.join();
    }

    void _finish()
    {
        for (auto& slot : _slots)
            _close_editor(slot);
        _stop_threads();
        if (!_empty_all())
            throw Failure { "an instance was still in use when every thread had stopped" };
        unload_plugin_libraries();
        stopTimer();
        _watchdog.stop();
        juce::MessageManager::getInstance()->stopDispatchLoop();

        // A run that never came to some of its parts proves nothing of them.
        if (_counts.reloads == 0)
            throw Failure { "the run was too short to unload the library; give it more seconds" };
        if (_job.editors_at_once > 0 && _counts.editor_opens == 0)
            throw Failure { "the run was too short to open an editor; give it more seconds" };
    }

    void _run_audio(int thread_index)
    {
        AudioThreadWork work { _job.seed * 7919 + thread_index + 1 };
        while (!_stopping)
        {
            bool processed = false;
            for (int i = thread_index; i < instance_count; i += audio_thread_count)
                processed = _slots[i].try_process(work, _counts) || processed;
            _heartbeats.audio[thread_index].beat();
            if (!processed)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Stores the state of one instance and restores it into another, as a host copies a plug-in, now and then
    /// damaged on the way, as a project file that was cut short.
    void _run_state()
    {
        juce::Random random { _job.seed * 104729 + 3 };
        while (!_stopping)
        {
            _heartbeats.state.beat();
            auto state = _slots[random.nextInt(instance_count)].store_state();
            if (state.isEmpty())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }

            const bool damaged = random.nextInt(8) == 0;
            if (damaged)
                state.setSize(static_cast<std::size_t>(random.nextInt(static_cast<int>(state.getSize()))));
            if (_slots[random.nextInt(instance_count)].restore_state(state) && !damaged)
                _counts.state_round_trips++;
            if (damaged)
                _counts.damaged_states++;
            std::this_thread::sleep_for(std::chrono::milliseconds(random.nextInt(4)));
        }
    }

    const AbuseJob _job;
    const juce::PluginDescription _description;
    const juce::String _library_name;
    juce::Random _random;
    const double _reload_interval_ms;

    Counts _counts;
    Heartbeats _heartbeats;
    Watchdog _watchdog;
    std::array<Slot, instance_count> _slots;
    std::optional<Failure> _failure;
    int _open_editors = 0;
    double _started_ms = 0.0;
    double _next_reload_ms = 0.0;
    double _last_reload_ms = 0.0;
    double _next_editor_ms = 0.0;
    bool _reloading = false;

    std::atomic<bool> _stopping { false };
    std::vector<std::thread> _audio_threads;
    std::thread _state_thread;
};
} // namespace

void abuse(const AbuseJob& job)
{
    if (!(job.seconds > 0.0 && job.seconds <= 24.0 * 3600.0))
        throw Failure { "the seconds must be more than 0, and a day at most" };
    if (job.editors_at_once < 0 || job.editors_at_once > instance_count)
        throw Failure { "the editors must be between 0 and " + juce::String(instance_count) };

    if (job.editors_at_once > 0)
    {
        prepare_x_display();
        if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
            throw Failure { "there is no display to open the editors on; try --editors 0" };
    }

    keep_editor_run_loop();
    auto description = HostedPlugin::describe(job.bundle);
    unload_plugin_libraries(); // the run begins with the library loaded afresh, as after a reload
    {
        Conductor conductor { job, std::move(description) };
        juce::MessageManager::getInstance()->runDispatchLoop();
        conductor.counts().write(std::cout);
        if (conductor.failure().has_value())
            throw *conductor.failure();
        if (const auto non_finite = conductor.counts().non_finite_blocks.load(); non_finite > 0)
            throw Failure { juce::String(non_finite) + " blocks held a sample that is not finite" };
    }
}
} // namespace vusk_host
