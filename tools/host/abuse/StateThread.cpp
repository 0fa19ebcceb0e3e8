/*
 * Carries states between randomly picked slots, possibly the same one twice, until stop sets the
 * flag and joins; the flag is read once per pass, so a running store or restore ends first.
 */
#include "tools/host/abuse/StateThread.h"

namespace vusk_host
{
StateThread::StateThread(Slots& slots, Counts& counts, juce::int64 seed)
    : _slots { slots },
      _counts { counts },
      _seed { seed },
      _thread { [this] { _run(); } }
{
}

void StateThread::stop()
{
    _stopping = true;
    if (_thread.joinable())
        _thread.join();
}

void StateThread::_run()
{
    juce::Random random { _seed * 104729 + 3 };
    while (!_stopping)
    {
        _heartbeat.beat();
        auto state = _slots[random.nextInt(abuse_instance_count)].store_state();
        if (state.isEmpty())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }

        const bool damaged = random.nextInt(8) == 0;
        // The state is not empty here, so the bound is at least 1 and at least one byte is lost:
        // 100 bytes become 0 to 99.
        if (damaged)
            state.setSize(static_cast<std::size_t>(random.nextInt(static_cast<int>(state.getSize()))));
        if (_slots[random.nextInt(abuse_instance_count)].restore_state(state) && !damaged)
            _counts.state_round_trips++;
        if (damaged)
            _counts.damaged_states++;
        std::this_thread::sleep_for(std::chrono::milliseconds(random.nextInt(4)));
    }
}
} // namespace vusk_host
