#pragma once

#include <juce_core/juce_core.h>

namespace zelk::test
{
/// While it lives, the system refuses to let any file of the process grow beyond a size, as a full disk would: a write
/// is cut short there, and the next one fails. That holds for the log file too.
class FailingDisk
{
public:
    /// Windows has no such limit; tests skip themselves there.
    [[nodiscard]] static bool is_available();

    explicit FailingDisk(std::size_t bytes_that_fit = 0);
    ~FailingDisk();

private:
    std::uint64_t _previous_limit;

    JUCE_DECLARE_NON_COPYABLE(FailingDisk)
};
} // namespace zelk::test
