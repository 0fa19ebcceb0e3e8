/*
 * Tests the log, the SIMD self-test and the formatting of values for debugging. Most tests open a
 * LogCapture first, act, and then examine the captured lines, so the capture has to exist before
 * the code under test runs. Parts of what is tested last as long as the process, such as the count
 * of open instances, the texts already logged once and the single self-test, and the expected
 * numbers depend on that.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "zelk_lib/core/DebugText.h"
#include "zelk_lib/core/Float4.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/SimdCheck.h"
#include "zelk_lib/core/TheLog.h"
#include "zelk_lib/platform/System.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(Log, LinesCarryTimeHostAndInstance)
{
    // The tag is the upper-case hexadecimal hash of the host's description, so it is computed here
    // rather than written down.
    const auto tag = " [" + juce::String::toHexString(platform::host_description().hashCode()).toUpperCase() + "] ";
    // Error lines end in a row of 52 hash signs; ordinary lines do not.
    const auto tail = " " + juce::String::repeatedString("#", 52);

    const test::LogCapture log;
    Logging(3).log("numbered");
    Logging(-2).log_error("wrong");
    Logging().log("plain");
    log_static("static");
    log_static_error("bad");

    // Static lines carry " [ STATIC ] (-)" in place of the host tag and number, and they write
    // "ERROR: " where instances write "ERROR - ". A Logging without a number has no brackets at
    // all.
    const juce::StringArray expected { tag + "(3) numbered", tag + "(-2) ERROR - wrong" + tail, tag + "plain",
                                       " [ STATIC ] (-) static", " [ STATIC ] (-) ERROR: bad" + tail };
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), expected.size());
    // The pattern stands for day, month, four-digit year and a time with milliseconds; what
    // follows must match exactly, including case.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].matchesWildcard("* ??? ???? *:??:??.???" + expected[i], false)) << lines[i];
}

TEST(Log, StartsWithAHeaderAboutTheMachine)
{
    const auto text = TheLog::get_instance().get_file().loadFileAsString();
    for (const auto* line : { "Logfile for the audio plugin Vusk by ", "[] Juce   : JUCE v7.", "[] Version: Vusk 1.0",
                              " cores running at ", "SIMD   : CPU is compatible", " referred to as " })
        EXPECT_TRUE(text.contains(line)) << line;
    EXPECT_FALSE(text.contains("  with ")) << text;
}

TEST(Log, OtherThreadsQueueTheirLinesButNotStaticErrors)
{
    const test::LogCapture log;
    test::run_on_worker(
        []
        {
            log_static("first");
            log_static("second");
            log_static_error("urgent");
        });
    // Just the static error gets through at once. The two ordinary lines wait until the message
    // loop runs.
    EXPECT_EQ(log.lines().size(), 1);

    test::pump_messages();
    // The error was logged last but stands first, while the queued lines keep their order.
    EXPECT_TRUE(log.text().matchesWildcard("*urgent*first*second*", false));
}

TEST(Log, CountsInstancesInAndOut)
{
    struct Instance : Logging
    {
        // Opening is announced explicitly, whereas closing is not: destroying the Logging base
        // writes that line.
        Instance() { open_log_instance(); }
    };

    const test::LogCapture log;
    auto first = std::make_unique<Instance>();
    const Instance second;
    // Read before the object is destroyed, since the closing line is checked against it. The
    // second instance is expected to have the next number.
    const int id = first->get_instance_id();
    first.reset();

    // The totals 2 and then 1 hold only if no other instance is open in the process.
    EXPECT_TRUE(log.contains("Load instance (" + juce::String(id + 1) + ") ... now 2 plugin(s) open in "));
    EXPECT_TRUE(log.contains("(" + juce::String(id) + ") Close instance ... now 1 plugin(s) open in "));
}

TEST(Log, OnceMeansOncePerTextAndKind)
{
    // A fresh text on every run, because the memory of what was already logged may outlive this
    // test.
    const auto text = juce::Uuid().toString();
    const test::LogCapture log;
    for (int i = 0; i < 3; ++i)
    {
        const ScopedLogTimer timer { "round" };
        log_once(text);
        log_once(text + " again");
        log_error_once(text);
    }
    // Three lines instead of nine: the text, the text with " again", which contains it, and the
    // error. An error is remembered apart from an ordinary line with the same text.
    EXPECT_EQ(log.count(text), 3);
    // The timer reports when its scope ends, so once in each of the three passes.
    EXPECT_EQ(log.count("LogTimer DURATION(ms): "), 3);
}

TEST(SimdCheck, PassesHereAndReportsAFailureByName)
{
    const test::LogCapture log;
    SimdSelfTest healthy;
    healthy.simd_self_test();
    EXPECT_TRUE(log.contains("Performed 23 SIMD checks w/o any issue.")) << log.text();

    SimdSelfTest broken;
    // Records a failure before the regular checks run; these must not wipe it out.
    broken.simd_check(false, "made up");
    broken.simd_self_test();
    EXPECT_TRUE(broken.has_failed());
    EXPECT_TRUE(log.contains("error when running SIMD check: made up"));
    // Still the line from the healthy run: a failed one does not report success.
    EXPECT_EQ(log.count("Performed"), 1);

    // Once in the life of the process, however many processors ask.
    EXPECT_FALSE(run_simd_self_test_once());
    EXPECT_FALSE(run_simd_self_test_once());
    // The two calls add one line between them. This needs the first of them to be the first in the
    // whole process.
    EXPECT_EQ(log.count("Performed"), 2);
}

TEST(SimdCheck, TheWindowKeepsItsEnds)
{
    // Compared exactly and not with a tolerance: the approximation must hit 1 in the middle and 0
    // at both ends.
    EXPECT_EQ(fast_hann_pm1(0.0f), 1.0f);
    EXPECT_EQ(fast_hann_pm1(1.0f), 0.0f);
    EXPECT_EQ(fast_hann_pm1(-1.0f), 0.0f);
}

TEST(DebugText, FormatsValues)
{
    const float pi = 3.14f;
    EXPECT_EQ(SHOW(pi), "pi=3.14");
    // A float is printed briefly, a double with ten decimals.
    EXPECT_EQ(to_string(1.1f, 2, 3.14, true, "text"), "1.1 2 3.1400000000 true text");
    EXPECT_EQ(to_string(juce::Rectangle { 10, 20, 300, 40 }), "Rect( 10, 20, 300, 40 )");
    EXPECT_EQ(join_with_spaces({ "Report latency", "samples=64" }), "Report latency samples=64");
    EXPECT_EQ(join_with_spaces({}), "");
    EXPECT_EQ(join_strings({ "a", "b" }), "ab");
}

TEST(DebugText, DumpsTrees)
{
    using Values = juce::Array<juce::var>;
    // An array that begins with "AGGREGATE" is read as pairs of name and value. Here "b" has no
    // partner, so it must print as empty instead of reading past the end.
    const juce::ValueTree child { "P",
                                  { { "list", Values { 0, 1, 2, 3, 4, 5, 6 } },
                                    { "pairs", Values { "AGGREGATE", "a", 1, "b" } },
                                    { "data", juce::MemoryBlock(3, true) } } };

    // Each level indents by two blanks, and a long list stops after five elements and gives its
    // total. The line ends become bars so that the expected text fits on few lines.
    EXPECT_EQ(to_string(juce::ValueTree { "PRESET", { { "name", "A" } }, { child } }).replace("\r\n", "|"),
              "PRESET:|  name = A|  P:|    list = Array|"
              "    [ 0 ]:      0|    [ 1 ]:      1|    [ 2 ]:      2|    [ 3 ]:      3|    [ 4 ]:      4|"
              " ... (in total 7 elements)|"
              "    pairs = Aggregate:|      a = 1|      b = |"
              "    data = Binary Data: 3 bytes|");
    EXPECT_EQ(to_string(juce::ValueTree {}), "<Invalid Child>\r\n");
}
} // namespace zelk
