/*
 * Writes a dump when the process crashes and then passes the crash on. Installing fills static
 * buffers with the path prefix and the product name and hooks the system: an exception filter on
 * Windows, signal handlers elsewhere. The hook reports the crash, writes the dump, reports the
 * outcome and forwards to the handler saved at installation. The buffers must be filled before the
 * hook is set, since a crash may come at once.
 */
#include "zelk_lib/platform/CrashHandler.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

#if JUCE_WINDOWS
#include <windows.h>
// after windows.h, which it needs
#include <dbghelp.h>
#else
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace zelk::platform
{
namespace
{
// Everything that the handler reads is prepared when it is installed: a crashed process must not allocate.
constexpr std::size_t text_capacity = 1024;
std::array<char, text_capacity> dump_prefix {}; ///< The folder, the separator, the product name and "_dump_".
std::array<char, 128> product {};
// Atomic, because the thread that crashes need not be the one that installs or removes.
std::atomic<CrashReporter> reporter = nullptr;
std::atomic<bool> installed = false;

void report(const char* line)
{
    // Loaded once, so the pointer that was tested is the one called, even if
    // remove_crash_handler() clears it in between.
    if (auto* report_line = reporter.load())
        report_line(line);
}

/// Fills `path` with the dump file's full path for the present local time.
bool make_dump_path(std::array<char, text_capacity>& path)
{
    // The stamp takes 19 characters and its terminator.
    std::array<char, 32> stamp {};
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#if JUCE_WINDOWS
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d_%H-%M-%S", &local);
    const int length = std::snprintf(path.data(), path.size(), "%s%s.dmp", dump_prefix.data(), stamp.data());
    // snprintf returns the length it needed, so 1024 or more means that the path was cut off. No
    // dump is written then, rather than one under a wrong name.
    return length > 0 && static_cast<std::size_t>(length) < path.size();
}

#if JUCE_WINDOWS
constexpr auto dump_type =
    static_cast<MINIDUMP_TYPE>(MiniDumpWithDataSegs | MiniDumpWithHandleData | MiniDumpScanMemory
                               | MiniDumpWithIndirectlyReferencedMemory | MiniDumpWithThreadInfo);

LPTOP_LEVEL_EXCEPTION_FILTER previous_filter = nullptr;

void write_dump(EXCEPTION_POINTERS* exception)
{
    // Twice the capacity of a path, so that the longest path still fits behind the words of a
    // message.
    std::array<char, 2 * text_capacity> line {};
    std::snprintf(line.data(), line.size(), "%s crashed: Exception 0x%08lX", product.data(),
                  exception != nullptr && exception->ExceptionRecord != nullptr
                      ? static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode)
                      : 0UL);
    report(line.data());

    std::array<char, text_capacity> path {};
    if (!make_dump_path(path))
        return;

    // The prefix was stored as UTF-8, while CreateFileW takes UTF-16. The length -1 converts the
    // terminator as well.
    std::array<wchar_t, text_capacity> wide_path {};
    MultiByteToWideChar(CP_UTF8, 0, path.data(), -1, wide_path.data(), static_cast<int>(wide_path.size()));
    const HANDLE file =
        CreateFileW(wide_path.data(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        std::snprintf(line.data(), line.size(), "Dump/CreateFileW failed: %lu%s", GetLastError(), path.data());
        report(line.data());
        return;
    }

    // FALSE says that the exception pointers belong to this process's own address space.
    MINIDUMP_EXCEPTION_INFORMATION information { GetCurrentThreadId(), exception, FALSE };
    const BOOL written = MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, dump_type,
                                           exception != nullptr ? &information : nullptr, nullptr, nullptr);
    // Read before CloseHandle, which may overwrite the last error.
    const DWORD error = GetLastError();
    CloseHandle(file);

    if (written)
        std::snprintf(line.data(), line.size(), "Dump written to: %s", path.data());
    else
        std::snprintf(line.data(), line.size(), "MiniDumpWriteDump failed: %lu", error);
    report(line.data());
}

LONG WINAPI handle_exception(EXCEPTION_POINTERS* exception)
{
    write_dump(exception);
    // The earlier filter decides what happens next. Without one, the search goes on and the system
    // deals with the crash as usual.
    return previous_filter != nullptr ? previous_filter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

void install_system_handler()
{
    previous_filter = SetUnhandledExceptionFilter(handle_exception);
}

bool remove_system_handler()
{
    // The current filter can only be learnt by replacing it. If it turns out to be someone else's,
    // it goes straight back and ours stays in whatever chain that filter keeps.
    const auto current = SetUnhandledExceptionFilter(previous_filter);
    if (current == handle_exception)
        return true;

    SetUnhandledExceptionFilter(current);
    return false;
}
#else
constexpr std::array handled_signals { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
// Entry i belongs to handled_signals[i].
std::array<struct sigaction, handled_signals.size()> previous_actions {};
constexpr int max_frames = 128;

void write_dump(int signal_number)
{
    std::array<char, 2 * text_capacity> line {};
    std::snprintf(line.data(), line.size(), "%s crashed: signal %d", product.data(), signal_number);
    report(line.data());

    std::array<char, text_capacity> path {};
    if (!make_dump_path(path))
        return;

    // O_TRUNC lets a second crash within the same second overwrite the first dump, as
    // CREATE_ALWAYS does on Windows.
    const int file = open(path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
    {
        std::snprintf(line.data(), line.size(), "Dump/open failed: %d%s", errno, path.data());
        report(line.data());
        return;
    }

    std::array<void*, max_frames> frames {};
    const int count = backtrace(frames.data(), max_frames);
    const int length =
        std::snprintf(line.data(), line.size(), "Signal %d. Back-trace of the crashed thread:\n", signal_number);
    if (length > 0) [[maybe_unused]]
        const auto written = write(file, line.data(), static_cast<std::size_t>(length));
    // Writes straight to the descriptor, whereas backtrace_symbols() would allocate its result.
    backtrace_symbols_fd(frames.data(), count, file);
    close(file);

    std::snprintf(line.data(), line.size(), "Dump written to: %s", path.data());
    report(line.data());
}

void put_back_previous_actions()
{
    for (std::size_t i = 0; i < handled_signals.size(); ++i)
        sigaction(handled_signals[i], &previous_actions[i], nullptr);
}

// Null for a signal outside handled_signals. handle_signal is registered for the listed ones
// alone, so it finds an entry.
const struct sigaction* previous_action_of(int signal_number)
{
    for (std::size_t i = 0; i < handled_signals.size(); ++i)
        if (handled_signals[i] == signal_number)
            return &previous_actions[i];
    return nullptr;
}

void handle_signal(int signal_number, siginfo_t* info, void* context)
{
    write_dump(signal_number);

    // From here on the crash belongs to the handler that was there before us, or to the system.
    const struct sigaction previous = *previous_action_of(signal_number);
    // Must come before forwarding: a repeated fault or a raised signal would otherwise land in
    // handle_signal again.
    put_back_previous_actions();
    installed = false;

    // SA_SIGINFO tells which of the two handler members is valid. A si_code of zero or less marks
    // a signal sent by a process, such as the one from abort(). Raised here, it stays blocked
    // until this handler returns and then meets the previous action.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr)
        previous.sa_sigaction(signal_number, info, context);
    else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN)
        previous.sa_handler(signal_number);
    else if (info == nullptr || info->si_code <= 0)
        raise(signal_number); // sent, not caused: returning would not repeat it
    // A fault repeats when the handler returns, and meets the previous handler then.
}

void install_system_handler()
{
    // The first call of backtrace() loads a library; a crashed process should not have to.
    std::array<void*, 1> frame {};
    backtrace(frame.data(), 1);

    struct sigaction action
    {
    };
    action.sa_sigaction = handle_signal;
    // Selects the handler with three arguments, and is also what remove_system_handler() looks
    // for.
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < handled_signals.size(); ++i)
        sigaction(handled_signals[i], &action, &previous_actions[i]);
}

bool remove_system_handler()
{
    struct sigaction current
    {
    };
    // SIGSEGV stands for the whole set: if its action is no longer ours, none of the signals is
    // touched.
    sigaction(SIGSEGV, nullptr, &current);
    if ((current.sa_flags & SA_SIGINFO) == 0 || current.sa_sigaction != handle_signal)
        return false;

    put_back_previous_actions();
    return true;
}
#endif
} // namespace

void install_crash_handler(const juce::File& folder, const juce::String& product_name, CrashReporter new_reporter)
{
    // For the folder "/tmp" and the product "Demo" the prefix is "/tmp/Demo_dump_", to which a
    // crash adds the stamp and ".dmp".
    const auto prefix = folder.getChildFile(product_name + "_dump_").getFullPathName();
    prefix.copyToUTF8(dump_prefix.data(), dump_prefix.size());
    product_name.copyToUTF8(product.data(), product.size());
    reporter = new_reporter;

    // Hooking twice would save our own handler as the previous one, and forwarding would then lead
    // back to it.
    if (!installed.exchange(true))
        install_system_handler();
}

void remove_crash_handler()
{
    // False as well after a handled signal, which has already put the previous actions back.
    if (installed.exchange(false))
        remove_system_handler();
    reporter = nullptr;
}

bool crash_handler_is_installed() noexcept
{
    return installed;
}
} // namespace zelk::platform
