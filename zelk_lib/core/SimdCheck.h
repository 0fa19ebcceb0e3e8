#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
[[nodiscard]] bool cpu_meets_simd_requirement();

/// The texts of the log header.
[[nodiscard]] juce::String get_simd_expectation();
[[nodiscard]] juce::String get_simd_level_name();
[[nodiscard]] juce::String get_simd_support();
[[nodiscard]] juce::String get_simd_compatibility();

/// Checks that `Float4` computes what it should on this machine, and logs the outcome.
class SimdSelfTest
{
public:
    /// Runs every check. Logs their number when none has failed.
    void simd_self_test();

    /// Counts one check; a failed one is logged by its name and stays latched.
    bool simd_check(bool passed, const juce::String& name);

    [[nodiscard]] bool has_failed() const noexcept { return _failed; }

private:
    void _check_arithmetic();
    void _check_integers();
    void _check_comparisons();
    void _check_shaping();

    int _check_count = 0;
    bool _failed = false;
};

/// Runs the self-test on the first call in the process. True when it has failed.
bool run_simd_self_test_once();
} // namespace zelk
