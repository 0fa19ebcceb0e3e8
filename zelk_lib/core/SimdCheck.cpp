/*
 * Describes the CPU's SIMD level as text and tests the four-lane vector types against results
 * known in advance. The self-test runs its groups one after another, and their checks pass through
 * simd_check, which counts them and latches a failure; the success line is logged only while that
 * latch is clear. run_simd_self_test_once keeps the first outcome for the life of the process.
 */
#include "zelk_lib/core/SimdCheck.h"

#include "zelk_lib/core/Float4.h"
#include "zelk_lib/core/Logging.h"

#include <cmath>

namespace zelk
{
namespace
{
constexpr std::size_t lane_count = 4;

bool equal(Float4 a, Float4 b)
{
    // Exact in all four lanes, with no tolerance.
    return (a == b).all();
}

Float4 one_where(Mask4 mask)
{
    // Turns a mask into numbers that can be compared: 1 in the lanes that are set, 0 in the
    // others.
    return (mask & Float4 { 1.0f }) + 0.0f;
}

bool hann_is_close_to_cosine()
{
    constexpr float tolerance = 0.012f;
    for (int i = 0; i < 200; ++i)
    {
        // Runs from -1 to 0.99 in steps of 0.01.
        const float x = static_cast<float>(i) * 0.01f - 1.0f;
        const float cosine = std::cos(x * juce::MathConstants<float>::halfPi);
        // Written as a negated <= so that a NaN counts as a failure too; a plain > would let it
        // pass.
        if (!(abs(fast_hann_pm1(Float4 { x }) - cosine * cosine) <= tolerance).all())
            return false;
    }
    return true;
}
} // namespace

bool cpu_meets_simd_requirement()
{
    return juce::SystemStats::hasSSE();
}

juce::String get_simd_expectation()
{
    return "Plugin variant expects CPU with SSE using 4 floats per instruction. ";
}

juce::String get_simd_level_name()
{
    using Stats = juce::SystemStats;
    // Ordered from the most to the least capable, because the loop returns the first supported
    // entry: a CPU with AVX2 also has AVX, but must report AVX2.
    const std::pair<bool, const char*> levels[] = {
        { Stats::hasNeon(), "NEON" },   { Stats::hasAVX2(), "AVX2" },   { Stats::hasAVX(), "AVX" },
        { Stats::hasSSE42(), "SSE42" }, { Stats::hasSSE41(), "SSE41" }, { Stats::hasSSSE3(), "SSSE3" },
        { Stats::hasSSE3(), "SSE3" },   { Stats::hasSSE2(), "SSE2" },   { Stats::hasSSE(), "SSE2" },
    };

    for (const auto& [supported, name] : levels)
        if (supported)
            return name;
    return "unknown";
}

juce::String get_simd_support()
{
    return "CPU supports SIMD with " + get_simd_level_name() + " standard.";
}

juce::String get_simd_compatibility()
{
    return cpu_meets_simd_requirement() ? "CPU is compatible with the plugin variant."
                                        : "ERROR - CPU does not support the SIMD standard of the plugin variant.";
}

void SimdSelfTest::simd_self_test()
{
    _check_arithmetic();
    _check_integers();
    _check_comparisons();
    _check_shaping();

    if (!_failed)
        log_static("Performed " + juce::String(_check_count) + " SIMD checks w/o any issue.");
}

bool SimdSelfTest::simd_check(bool passed, const juce::String& name)
{
    ++_check_count;
    if (!passed)
    {
        log_static_error("error when running SIMD check: " + name);
        // A failure does not end the run, so one pass logs every check that fails.
        _failed = true;
    }
    return passed;
}

void SimdSelfTest::_check_arithmetic()
{
    const auto roots = sqrt(Float4 { 4, 9, 16, 25 });
    // The expected roots are 2, 3, 4 and 5, which is lane + 2.
    for (std::size_t lane = 0; lane < lane_count; ++lane)
        simd_check(roots[lane] == static_cast<float>(lane + 2), "sqrt test " + juce::String(lane));

    const auto quotients = Float4 { 4.0f } / Float4 { 2, 1, 0.5f, 8 };
    // The tolerance lets a slightly inexact division pass.
    simd_check((abs(quotients - Float4 { 2, 4, 8, 0.5f }) <= 0.1f).all(), "div test 1");
}

void SimdSelfTest::_check_integers()
{
    constexpr std::array values { 100, 101, 102, 103 };
    Int4 integers;
    for (std::size_t lane = 0; lane < lane_count; ++lane)
        integers.set(lane, values[lane]);
    for (std::size_t lane = 0; lane < lane_count; ++lane)
        simd_check(integers[lane] == values[lane], "int init check " + juce::String(lane));

    // 2.7 and 1.9 tell rounding from truncation, which would give 2 and 1. No input lies halfway,
    // so ties are not covered.
    const auto rounded = Float4 { 2.0f, 2.7f, 1.9f, 11.2f }.rounded();
    simd_check(rounded.to_array() == std::array { 2, 3, 2, 11 }, "float to int conversion");
}

void SimdSelfTest::_check_comparisons()
{
    // By lane, a is less than, equal to, greater than and again greater than b, so each operator
    // has lanes that must be set and lanes that must stay clear.
    const Float4 a { 1, 2, 2.5f, 3 };
    const Float4 b { 3, 2, 2.4f, 1 };
    simd_check(equal(one_where(a == b), { 0, 1, 0, 0 }), "iff EQ test");
    simd_check(equal(one_where(a != b), { 1, 0, 1, 1 }), "iff NEQ test");
    simd_check(equal(one_where(a > b), { 0, 0, 1, 1 }), "iff GT test");
    simd_check(equal(one_where(a < b), { 1, 0, 0, 0 }), "iff LT test");
    simd_check(equal(one_where(a >= b), { 0, 1, 1, 1 }), "iff GTEQ test");
    simd_check(equal(one_where(a <= b), { 1, 1, 0, 0 }), "iff LTEQ test");
    simd_check(equal(max(a, b), { 3, 2, 2.5f, 3 }), "max test");
    simd_check(equal(min(a, b), { 1, 2, 2.4f, 1 }), "min test");
}

void SimdSelfTest::_check_shaping()
{
    const Float4 x { -1, 0, 1, 2 };
    // Subtracts 2x where x is negative: lane 0 gives -1 - 2 * -1 = 1, while the other lanes
    // subtract 0.
    simd_check(equal(x - ((x < 0.0f) & Float4 { 2.0f }) * x, { 1, 0, 1, 2 }), "abs test");
    simd_check(equal(-x, { 1, 0, -1, -2 }), "minus test");
    // Truncation goes toward zero: -2.3 becomes -2, where rounding down would give -3.
    simd_check(equal(Float4 { Float4 { 1.7f, 1.3f, -0.3f, -2.3f }.truncated() }, { 1, 1, 0, -2 }), "trunc test");
    simd_check(equal(max(min(Float4 { -7, -2, 3, 4 }, 3.0f), -3.0f), { -3, -2, 3, 3 }), "limits 1 test ");
    simd_check(hann_is_close_to_cosine(), "fast_hann_pm1");
}

bool run_simd_self_test_once()
{
    // The static is initialised once even if several threads arrive together; the later ones wait
    // for the result.
    static const bool failed = []
    {
        SimdSelfTest test;
        test.simd_self_test();
        return test.has_failed();
    }();
    return failed;
}
} // namespace zelk
