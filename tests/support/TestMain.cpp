#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string_view>

namespace
{
/// "crashed in <suite>.<test>", kept ready for the moment when nothing may be allocated any more.
char crash_line[512] = "crashed before the first test\n";

/// A crash ends the process before the output that it has buffered is written, and the brief form of the output
/// names no test that has not failed: so this names the test, then lets the crash take its course.
void name_the_crashed_test(int signal)
{
    std::fputs(crash_line, stderr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class TestIsolation : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& test) override
    {
        std::snprintf(crash_line, sizeof crash_line, "crashed in %s.%s\n", test.test_suite_name(), test.name());
        zelk::test::reset_sandbox();
    }

    /// What a test has left in the message queue runs, or fails, under that test's name.
    void OnTestEnd(const testing::TestInfo&) override { zelk::test::pump_messages(); }
};
} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    // A sanitizer's own handler names the test and says more, and the child process of a death test is to die as
    // its test says: both keep what they have.
    const bool death_test = std::any_of(
        argv, argv + argc,
        [](const char* argument) { return std::string_view(argument).starts_with("--gtest_internal_run_death_test"); });
    if (!death_test)
        for (const int signal : { SIGSEGV, SIGABRT, SIGFPE, SIGILL })
            if (const auto previous = std::signal(signal, name_the_crashed_test); previous != SIG_DFL)
                std::signal(signal, previous);

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<TestIsolation>().release());

    const zelk::test::Environment environment;
    return RUN_ALL_TESTS();
}
