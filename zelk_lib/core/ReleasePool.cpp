#include "zelk_lib/core/ReleasePool.h"

#include <algorithm>

namespace zelk
{
namespace
{
constexpr int release_interval_ms = 1000;
}

ReleasePool::ReleasePool()
{
    startTimer(release_interval_ms);
}

ReleasePool::~ReleasePool()
{
    stopTimer();
}

void ReleasePool::add(std::shared_ptr<const void> object)
{
    // Two entries for one object would hold each other's use count above 1 for ever.
    const auto shares_owner = [&](const auto& entry)
    { return !entry.owner_before(object) && !object.owner_before(entry); };

    const juce::ScopedLock lock(_lock);
    if (std::ranges::none_of(_entries, shares_owner))
        _entries.push_back(std::move(object));
}

void ReleasePool::add_to_shared(std::shared_ptr<const void> object)
{
    const juce::SharedResourcePointer<ReleasePool> pool;
    pool->add(std::move(object));
}

void ReleasePool::timerCallback()
{
    // Destroyed after the lock is left, since a destructor may add to the pool.
    std::vector<std::shared_ptr<const void>> unused;

    const juce::ScopedLock lock(_lock);
    for (auto& entry : _entries)
        if (entry.use_count() < 2)
            unused.push_back(std::move(entry));
    std::erase(_entries, nullptr);
}
} // namespace zelk
