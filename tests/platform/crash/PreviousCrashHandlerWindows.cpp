/*
 * Turns an unhandled exception into an empty marker file and a fixed exit code, through the filter
 * that the whole process shares.
 */
#include "tests/platform/crash/PreviousCrashHandler.h"

#include <windows.h>

namespace zelk::test
{
namespace
{
wchar_t marker_path[1024];

LONG WINAPI on_crash(EXCEPTION_POINTERS*)
{
    CloseHandle(CreateFileW(marker_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ExitProcess(previous_handler_exit_code);
}
} // namespace

void install_previous_crash_handler(const juce::File& marker)
{
    // copyToUTF16 takes its limit in bytes, not in characters.
    marker.getFullPathName().copyToUTF16(reinterpret_cast<juce::CharPointer_UTF16::CharType*>(marker_path),
                                         sizeof marker_path);
    SetUnhandledExceptionFilter(on_crash);
}

bool previous_crash_handler_is_current()
{
    // Setting a filter is how the old one is learnt, so it is swapped out and put straight back; a
    // crash between the two calls would not reach it.
    const auto current = SetUnhandledExceptionFilter(nullptr);
    SetUnhandledExceptionFilter(current);
    return current == on_crash;
}

// A real fault, which the undefined-behaviour sanitizer would otherwise stop before it happens.
__attribute__((no_sanitize("undefined"))) void crash()
{
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    std::abort();
}
} // namespace zelk::test
