#pragma once

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace zelk
{
/// Keeps the last reference to objects that the audio thread reads, so that they are never destroyed there. Once a
/// second, on the message thread, it lets go of those that nobody else holds any more.
///
/// The process has one pool, alive while anyone holds a `juce::SharedResourcePointer<ReleasePool>`; every processor
/// does. Adding locks and allocates: any thread but the audio thread.
class ReleasePool : private juce::Timer
{
public:
    ReleasePool();
    ~ReleasePool() override;

    void add(std::shared_ptr<const void> object);

    /// Adds to the process's pool. While nobody holds that, the reference is dropped at once.
    static void add_to_shared(std::shared_ptr<const void> object);

    void timerCallback() override;

private:
    juce::CriticalSection _lock;
    std::vector<std::shared_ptr<const void>> _entries;
};
} // namespace zelk
