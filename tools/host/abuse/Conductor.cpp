#include "tools/host/abuse/Conductor.h"

namespace vusk_host
{
namespace
{
constexpr int tick_ms = 5;

/// ThreadSanitizer names the code of a library only where the library lay when it first named any code, so a report
/// after a reload would be a row of unnamed addresses that no suppression matches. Under it, the library comes and
/// goes in the first half of the run, and the editors, which bring the one report that is suppressed, open in the
/// second half only.
#if defined(__SANITIZE_THREAD__)
constexpr bool reloads_before_editors = true;
#else
constexpr bool reloads_before_editors = false;
#endif

/// What the message thread does to an instance on a tick, with the weights by which it picks.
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

std::vector<Watchdog::Watched> watched_threads(const Heartbeat& message, const StateThread& state,
                                               const AudioThreads& audio)
{
    std::vector<Watchdog::Watched> watched { { "the message thread", &message },
                                             { "the state thread", &state.heartbeat() } };
    for (int i = 0; i < AudioThreads::count; ++i)
        watched.push_back({ "audio thread " + juce::String(i + 1), &audio.heartbeat(i) });
    return watched;
}
} // namespace

Conductor::Conductor(const AbuseJob& job, const juce::PluginDescription& description)
    : _job { job },
      _started_ms { juce::Time::getMillisecondCounterHiRes() },
      _last_reload_ms { _started_ms + 1000.0 * job.seconds * (reloads_before_editors ? 0.5 : 1.0) },
      _random { job.seed },
      _editors { job.editors_at_once, reloads_before_editors ? _last_reload_ms : _started_ms, _random, _counts },
      _instances { description, _slots, _editors, _random, _counts },
      _reloads { description, job.seconds, _started_ms, _last_reload_ms },
      _audio_threads { _slots, _counts, job.seed },
      _state_thread { _slots, _counts, job.seed },
      _watchdog { watched_threads(_heartbeat, _state_thread, _audio_threads), job.seconds }
{
    startTimer(tick_ms);
}

Conductor::~Conductor()
{
    stopTimer();
    _stop_threads();
}

void Conductor::timerCallback()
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

void Conductor::_tick()
{
    _heartbeat.beat();
    const auto now_ms = juce::Time::getMillisecondCounterHiRes();
    _editors.close_due(_slots, now_ms);

    if (now_ms - _started_ms >= _job.seconds * 1000.0)
        return _finish();
    if (_reloads.due(now_ms))
    {
        // Over as many ticks as the other threads need to let go.
        if (_instances.destroy_all())
        {
            _reloads.unload(now_ms);
            _counts.reloads++;
        }
        return;
    }

    _instances.fill_an_empty_slot();
    _editors.open_when_due(_slots, now_ms);
    _act_on_an_instance();
}

void Conductor::_act_on_an_instance()
{
    auto& slot = _slots[_random.nextInt(abuse_instance_count)];
    switch (pick_action(_random))
    {
        case Action::nothing: break;
        case Action::replace_instance: _instances.destroy(slot); break;
        case Action::change_rate: _instances.prepare(slot); break;
        case Action::reset: _instances.reset(slot); break;
        case Action::automate: _instances.automate(slot); break;
    }
}

void Conductor::_stop_threads()
{
    _audio_threads.stop();
    _state_thread.stop();
}

void Conductor::_finish()
{
    _editors.close_all(_slots);
    _stop_threads();
    if (!_instances.destroy_all())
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
} // namespace vusk_host
