/*
 * Lowers the process's file size limit while an object lives and puts the old one back at its end,
 * both through one function that returns the limit it replaces; on Windows that function changes
 * nothing.
 */
#include "tests/support/FailingDisk.h"

#if !JUCE_WINDOWS
#include <csignal>
#include <sys/resource.h>
#endif

namespace zelk::test
{
namespace
{
#if JUCE_WINDOWS
constexpr bool has_file_size_limit = false;

std::uint64_t exchange_file_size_limit(std::uint64_t bytes)
{
    return bytes;
}
#else
constexpr bool has_file_size_limit = true;

std::uint64_t exchange_file_size_limit(std::uint64_t bytes)
{
    // By default, crossing the limit ends the process.
    std::signal(SIGXFSZ, SIG_IGN);

    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Replaces the soft limit alone. The hard limit is written back as read, which allows the
    // destructor to raise the soft one again.
    const auto previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}
#endif
} // namespace

bool FailingDisk::is_available()
{
    return has_file_size_limit;
}

FailingDisk::FailingDisk(std::size_t bytes_that_fit) : _previous_limit(exchange_file_size_limit(bytes_that_fit)) {}

FailingDisk::~FailingDisk()
{
    exchange_file_size_limit(_previous_limit);
}
} // namespace zelk::test
