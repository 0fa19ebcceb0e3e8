#include "tests/support/Messages.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <thread>

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace juce
{
// The public way to this needs modal loops compiled in, which the plug-in must not have.
bool dispatchNextMessageOnSystemQueue(bool return_if_no_pending_messages);

#if JUCE_WINDOWS
extern HWND juce_messageWindowHandle;
#endif
} // namespace juce

namespace zelk::test
{
namespace
{
constexpr int max_wait_for_delivery_ms = 20000;

/// Under Wine the call with which another thread wakes the message window goes astray, though the message that it
/// announces is queued; until it is delivered, the framework sends no further call. One from this thread wakes it.
void wake_message_window()
{
#if JUCE_WINDOWS
    constexpr UINT framework_wake_up_call = WM_USER + 123;
    PostMessage(juce::juce_messageWindowHandle, framework_wake_up_call, 0, 0);
#endif
}

/// On a slow machine timers can refill the queue for ever, so a round ends at a marker and not when it is empty.
/// True when more was waiting behind the marker. A queue that delivers nothing fails the test instead of hanging it.
bool pump_one_round()
{
    const auto marker_reached = std::make_shared<bool>(false);
    if (!juce::MessageManager::callAsync([marker_reached] { *marker_reached = true; }))
        return false;

    if (!pump_until([marker_reached] { return *marker_reached; }, max_wait_for_delivery_ms))
    {
        ADD_FAILURE() << "The message queue has delivered nothing for " << max_wait_for_delivery_ms << " ms";
        return false;
    }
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
        {
            wake_message_window();
            juce::Thread::sleep(1);
        }
    }
    return true;
}

void run_message_loop(double seconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1000.0 * seconds;
    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue(false);
}

void run_on_worker(const std::function<void()>& function)
{
    std::thread(function).join();
}
} // namespace zelk::test
