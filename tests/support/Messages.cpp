#include "tests/support/Messages.h"

#include <juce_events/juce_events.h>

#include <thread>

namespace juce
{
// The public way to this needs modal loops compiled in, which the plug-in must not have.
bool dispatchNextMessageOnSystemQueue(bool return_if_no_pending_messages);
} // namespace juce

namespace zelk::test
{
namespace
{
/// On a slow machine timers can refill the queue for ever, so a round ends at a marker and not when it is empty.
/// True when more was waiting behind the marker.
bool pump_one_round()
{
    const auto marker_reached = std::make_shared<bool>(false);
    if (!juce::MessageManager::callAsync([marker_reached] { *marker_reached = true; }))
        return false;

    while (!*marker_reached)
        juce::dispatchNextMessageOnSystemQueue(true);
    return juce::dispatchNextMessageOnSystemQueue(true);
}
} // namespace

void pump_messages()
{
    constexpr int max_rounds = 20;
    for (int round = 0; round < max_rounds; ++round)
        if (!pump_one_round())
            return;
}

bool pump_until(const std::function<bool()>& condition, int timeout_ms)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeout_ms;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    }
    return true;
}

void run_on_worker(const std::function<void()>& function)
{
    std::thread(function).join();
}
} // namespace zelk::test
