#pragma once

#include <juce_core/juce_core.h>

/// A crash handler of the host's, there before the plug-in's.
namespace zelk::test
{
/// The exit code of a process whose crash reached it.
inline constexpr int previous_handler_exit_code = 7;

/// Writes the marker file, then ends the process with the code above.
void install_previous_crash_handler(const juce::File& marker);

/// Whether the handler above is the one that the system would call now.
[[nodiscard]] bool previous_crash_handler_is_current();

/// Writes through a null pointer.
[[noreturn]] void crash();
} // namespace zelk::test
