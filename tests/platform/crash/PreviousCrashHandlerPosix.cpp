/*
 * Turns a segmentation fault into two traces that outlive the process, an empty marker file and a
 * fixed exit code.
 */
#include "tests/platform/crash/PreviousCrashHandler.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace zelk::test
{
namespace
{
// Filled when the handler is installed, because a signal handler may call only async-signal-safe
// functions and could not build the path itself.
char marker_path[1024];

void on_crash(int)
{
    const int file = open(marker_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    close(file);
    _exit(previous_handler_exit_code);
}
} // namespace

void install_previous_crash_handler(const juce::File& marker)
{
    marker.getFullPathName().copyToUTF8(marker_path, sizeof marker_path);
    struct sigaction action
    {
    };
    action.sa_handler = on_crash;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, nullptr);
}

bool previous_crash_handler_is_current()
{
    struct sigaction current
    {
    };
    // With a null new action, sigaction only reports the current one.
    sigaction(SIGSEGV, nullptr, &current);
    return current.sa_handler == on_crash;
}

// A real fault, which the undefined-behaviour sanitizer would otherwise stop before it happens.
__attribute__((no_sanitize("undefined"))) void crash()
{
    volatile int* nowhere = nullptr;
    *nowhere = 1; // NOLINT(clang-analyzer-core.NullDereference)
    // Reached only if the write does not fault; it keeps the [[noreturn]] promise.
    std::abort();
}
} // namespace zelk::test
