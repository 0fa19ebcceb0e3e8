#pragma once

#include "zelk_lib/core/ReleasePool.h"

#include <memory>

namespace zelk
{
/// Hands immutable snapshots to the audio thread. A writer copies the current one, changes the copy and sets it;
/// every snapshot is entered in the `ReleasePool`, so a reader is never the one to destroy it.
template <typename T>
class SpinLockedPtr
{
public:
    SpinLockedPtr() = default;

    explicit SpinLockedPtr(std::shared_ptr<T> initial)
    {
        set(std::move(initial));
        pin();
    }

    /// Any thread. The lock is only ever held for the copy of a pointer.
    [[nodiscard]] std::shared_ptr<T> get() const noexcept
    {
        const juce::SpinLock::ScopedLockType lock(_lock);
        return _ptr;
    }

    /// Any thread but the audio thread.
    void set(std::shared_ptr<T> next)
    {
        if (next != nullptr)
            ReleasePool::add_to_shared(next);
        _swap_in(_ptr, std::move(next));
    }

    /// Keeps the current snapshot alive until the next `pin`, however often it is replaced.
    void pin() { _swap_in(_pinned, get()); }

private:
    /// The old pointer leaves with the argument, after the lock.
    void _swap_in(std::shared_ptr<T>& member, std::shared_ptr<T> next) noexcept
    {
        const juce::SpinLock::ScopedLockType lock(_lock);
        member.swap(next);
    }

    std::shared_ptr<T> _pinned;
    std::shared_ptr<T> _ptr;
    juce::SpinLock _lock;
};
} // namespace zelk
