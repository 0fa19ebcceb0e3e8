/*
 * Gathers calls under a lock and runs them as one batch per update.
 */
#include "zelk_lib/core/AsyncCaller.h"

namespace zelk
{
AsyncCaller& AsyncCaller::get_instance()
{
    static Lasting<AsyncCaller> instance;
    return instance.get();
}

AsyncCaller::~AsyncCaller()
{
    cancelPendingUpdate();
}

void AsyncCaller::call_later(std::function<void()> call)
{
    if (!call)
        return;

    {
        const juce::ScopedLock lock(_lock);
        _pending.push_back(std::move(call));
    }
    triggerAsyncUpdate();
}

void AsyncCaller::handleAsyncUpdate()
{
    std::vector<std::function<void()>> calls;
    {
        const juce::ScopedLock lock(_lock);
        // Swapping empties the queue and lets the lock go before the calls run, so a call may
        // queue another without changing the list being walked.
        calls.swap(_pending);
    }

    for (const auto& call : calls)
        call();
}
} // namespace zelk
