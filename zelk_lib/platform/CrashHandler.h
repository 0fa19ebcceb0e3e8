#pragma once

#include <juce_core/juce_core.h>

/// The process's last word when it crashes: a dump file, then the crash goes on to whoever handled it before.
namespace zelk::platform
{
/// Receives each line of the crash's report, on the thread that crashed. It should write it at once or not at all.
using CrashReporter = void (*)(const char* line);

/// Writes "<product>_dump_<local time>.dmp" into the folder when the process crashes: a minidump on Windows, the
/// signal and a back-trace of the crashed thread on Linux. Passes the crash on to the handler that was installed
/// before, or to the system. Installing again only changes the folder, the name and the reporter.
///
/// Call install and remove from one thread at a time.
void install_crash_handler(const juce::File& folder, const juce::String& product_name, CrashReporter reporter);

/// Puts back the handler that was there before, unless another has been installed over ours since.
void remove_crash_handler();

[[nodiscard]] bool crash_handler_is_installed() noexcept;
} // namespace zelk::platform
