#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace zelk
{
/// The state lock: held by whoever changes the parts of the state tree, and by a host thread that copies them.
/// Re-entrant; take it with std::scoped_lock. Never used on the audio thread.
class LockWithCounter
{
public:
    void lock() noexcept
    {
        _section.enter();
        ++_count;
    }

    void unlock() noexcept
    {
        --_count;
        _section.exit();
    }

    [[nodiscard]] bool is_locked() const noexcept { return _count > 0; }

private:
    juce::CriticalSection _section;
    std::atomic<int> _count { 0 };
};
} // namespace zelk
