#pragma once

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>

namespace juce
{
// The public way to this needs modal loops compiled in, which the plug-in must not have.
bool dispatchNextMessageOnSystemQueue(bool return_if_no_pending_messages);
} // namespace juce

/// What the fuzz targets share. Each runs every input on the message thread, in one process, one after the other.
namespace zelk::fuzz
{
/// Aborts, which libFuzzer counts as a fault of the input, when a property of the reader does not hold.
inline void check(bool holds, const char* property)
{
    if (holds)
        return;

    std::fprintf(stderr, "Fuzz check failed: %s\n", property);
    std::abort();
}

/// Makes the calling thread the message thread.
inline void become_message_thread()
{
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
}

/// A new folder among the temporary files, which goes again when the process ends normally.
class ScratchFolder
{
public:
    ScratchFolder() { _folder.createDirectory(); }
    ~ScratchFolder() { _folder.deleteRecursively(); }

    [[nodiscard]] const juce::File& get() const noexcept { return _folder; }

private:
    const juce::File _folder = juce::File::createTempFile("-vusk-fuzz");

    JUCE_DECLARE_NON_COPYABLE(ScratchFolder)
};

/// Delivers what the input has posted, so that the queue does not grow from one input to the next.
inline void deliver_messages()
{
    constexpr int max_messages = 1000;
    for (int i = 0; i < max_messages && juce::dispatchNextMessageOnSystemQueue(true); ++i)
    {
    }
}
} // namespace zelk::fuzz
