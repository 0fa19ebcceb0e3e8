#pragma once

#include <functional>

/// A test runs on the message thread, so posted calls and timers only run when it asks for them.
namespace zelk::test
{
/// Delivers everything that has been posted so far, and what that posts in turn.
void pump_messages();

/// Delivers messages until the condition holds. The time limit only keeps a failing test from hanging.
[[nodiscard]] bool pump_until(const std::function<bool()>& condition, int timeout_ms = 20000);

/// Delivers messages as a host's event loop does, sleeping while there are none, for this many seconds.
void run_message_loop(double seconds);

/// Runs the function on another thread and waits for it, delivering no message meanwhile.
void run_on_worker(const std::function<void()>& function);
} // namespace zelk::test
