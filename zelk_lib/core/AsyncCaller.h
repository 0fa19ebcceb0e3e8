#pragma once

#include "zelk_lib/core/Lasting.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

namespace zelk
{
/// The process's queue of calls that run later, in order, on the message thread.
/// Calls still queued when the library is unloaded are dropped.
class AsyncCaller : private juce::AsyncUpdater
{
public:
    static AsyncCaller& get_instance();

    /// Any thread but the audio thread. A call that is queued by a running call waits for the next round.
    void call_later(std::function<void()> call);

private:
    friend class Lasting<AsyncCaller>;

    AsyncCaller() = default;
    ~AsyncCaller() override;

    void handleAsyncUpdate() override;

    juce::CriticalSection _lock;
    std::vector<std::function<void()>> _pending;
};
} // namespace zelk
