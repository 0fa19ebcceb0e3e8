#include "tests/support/Messages.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace
{
class TestIsolation : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { zelk::test::reset_sandbox(); }

    /// What a test has left in the message queue runs, or fails, under that test's name.
    void OnTestEnd(const testing::TestInfo&) override { zelk::test::pump_messages(); }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<TestIsolation>().release());

    const zelk::test::Environment environment;
    return RUN_ALL_TESTS();
}
