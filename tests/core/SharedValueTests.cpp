/*
 * Tests the building blocks that carry values between threads, trees and listeners. Timers are
 * driven by calling timerCallback() directly and queued messages by pumping them, so the tests
 * need not wait for real time. Tests of signals collect the calls in one string, which checks
 * their order as well as their number.
 */
#include "tests/support/HeapWatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "zelk_lib/core/ArrayHelper.h"
#include "zelk_lib/core/CachedValue.h"
#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/RingBuffer.h"
#include "zelk_lib/core/SpinLockedPtr.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ValueTreeSignals.h"
#include "zelk_lib/core/ZelkUndoManager.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(Snapshots, AreDestroyedByThePoolOnceNobodyReadsThem)
{
    // Gives the one pool that the process shares, so the calls below act on the pool that the
    // holder uses.
    const juce::SharedResourcePointer<ReleasePool> pool;
    SpinLockedPtr<int> holder;
    holder.set(std::make_shared<int>(1));
    holder.set(holder.get()); // entered twice, it must be released all the same

    auto reader = holder.get();
    const std::weak_ptr watch = reader;
    holder.set(nullptr);
    // The holder has let go, but the reader has not, so this round must keep the object.
    pool->timerCallback();

    const test::HeapWatch heap;
    // The reader drops the last reference outside the pool. It must neither allocate nor free
    // memory, so the object has to stay alive until the pool's next round.
    reader = holder.get();
    EXPECT_EQ(heap.calls(), 0u);
    EXPECT_FALSE(watch.expired());

    pool->timerCallback();
    EXPECT_TRUE(watch.expired());
    EXPECT_GT(heap.calls(), 0u);
}

TEST(Snapshots, APinnedOneSurvivesUntilTheNextIsPinned)
{
    const juce::SharedResourcePointer<ReleasePool> pool;
    // The value given to the constructor counts as pinned, unlike one handed over with set(). That
    // is why it outlives its replacement below.
    SpinLockedPtr holder { std::make_shared<int>(1) };
    const std::weak_ptr first = holder.get();

    holder.set(std::make_shared<int>(2));
    pool->timerCallback();
    EXPECT_FALSE(first.expired());

    // Pins the second value, which releases the first for the pool's next round.
    holder.pin();
    pool->timerCallback();
    EXPECT_TRUE(first.expired());
}

TEST(LastingObjects, EndWithTheLibraryOnlyWhileNoInstanceIsAlive)
{
    // Counts destructions in a variable that outlives the object. It cannot be copied, so a
    // temporary copy cannot add to the count.
    struct Counted
    {
        explicit Counted(int& ends_counter) : ends(ends_counter) {}
        ~Counted() { ++ends; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        int& ends;
    };

    int ends = 0;
    {
        const Lasting<Counted> unheld { ends };
    }
    EXPECT_EQ(ends, 1);

    {
        // Declared before the object and so destroyed after it: the hold is still active when the
        // Lasting ends, and the object is left alive.
        const LastingHold instance;
        const Lasting<Counted> held { ends };
    }
    EXPECT_EQ(ends, 1) << "an object that a live instance may still reach ended";
}

TEST(CachedValues, FollowTheirOwnNodeThroughUndo)
{
    juce::UndoManager undo;
    juce::ValueTree child { "PARAM" };
    // The child has the same type as its parent, and changes to it are reported to the parent's
    // listeners too. The value must therefore check which node changed, or it would pick up the 9.
    juce::ValueTree node { "PARAM", {}, { child } };
    CachedValue value { node, &undo };

    node.setProperty("value", "0.25", nullptr);
    child.setProperty("value", 9, nullptr);
    EXPECT_EQ(value.get(), 0.25f);

    // Setting the value it already has must not create an undo step, and neither must the call
    // after it.
    value.set(0.25f);
    value.set_without_undo(0.5f);
    EXPECT_FALSE(undo.canUndo());

    value.set(0.75f);
    EXPECT_EQ(static_cast<double>(node["value"]), 0.75);
    undo.undo();
    // Undo returns to 0.5, the value set without undo, and not to the earlier 0.25.
    EXPECT_EQ(value.get(), 0.5f);
}

TEST(TreeSignals, ReportChangesAtAnyDepth)
{
    // One child shares the root's type and the other does not. The change to "B" reports just
    // "property", the change to the inner "A" also "typed".
    juce::ValueTree root { "A" }, same_type { "A" }, other_type { "B" };
    ValueTreeSignals signals { root };
    Receiver receiver;
    std::string calls;
    const auto note = [&](auto& signal, const char* name)
    { signal.connect(&receiver, [&calls, name](auto&&...) { calls += name; }); };
    note(signals._on_property_changed, "property ");
    note(signals._on_type_property_changed, "typed ");
    note(signals._on_child_added, "added ");
    note(signals._on_child_order_changed, "moved ");
    note(signals._on_child_removed, "removed ");

    root.appendChild(same_type, nullptr);
    root.appendChild(other_type, nullptr);
    other_type.setProperty("x", 1, nullptr);
    same_type.setProperty("x", 1, nullptr);
    root.moveChild(0, 1, nullptr);
    root.removeChild(0, nullptr);
    EXPECT_EQ(calls, "added added property property typed moved removed ");
}

TEST(UndoHistory, AnnouncesAndLogsItsTransactions)
{
    ZelkUndoManager undo { 7 };
    Receiver receiver;
    juce::String announced;
    undo._on_new_transaction.connect(&receiver, [&](const juce::String& name) { announced << name; });
    undo._on_action.connect(&receiver, [&] { announced << " done"; });

    const test::LogCapture log;
    undo.begin_transaction("Turn");
    // The change goes through the undo manager, since a transaction needs an action to have
    // something to undo. The action keeps the temporary node alive.
    juce::ValueTree { "NODE" }.setProperty("x", 1, &undo);
    undo.end_transaction();
    // Messages still in the queue are delivered before the results are compared.
    test::pump_messages();

    EXPECT_EQ(announced, "Turn done");
    EXPECT_EQ(undo.getUndoDescription(), "Turn");
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("(7) ZelkUndoManager: transaction started: Turn"));
    EXPECT_TRUE(lines[1].endsWith("(7) New UNDO transaction: Turn"));
    EXPECT_TRUE(lines[2].endsWith("(7) ZelkUndoManager: transaction ended: 'Turn'"));

    // A transaction without a name is open all the same, until it ends.
    undo.begin_transaction({});
    EXPECT_TRUE(undo.is_in_transaction());
    undo.end_transaction();
    EXPECT_FALSE(undo.is_in_transaction());
}

TEST(UserMessages, AWarningOutranksAnInformationUntilItRunsOut)
{
    UserMessage message;
    Receiver receiver;
    int now = 0;
    juce::String shown;
    message._on_message.connect(&receiver, [&](const UserMessage::Msg& msg)
                                { shown << now << (msg.is_error ? "!" : ":") << msg.text << " "; });
    // Each callback stands for one second, so the numbers in the expected text are seconds.
    const auto tick_until = [&](int second)
    {
        while (now < second)
        {
            ++now;
            message.timerCallback();
        }
    };

    message.show_info("hello");
    tick_until(100);
    message.show_warning("ouch");
    message.show_info("runs out unseen");
    tick_until(115);
    message.show_info("waits");
    tick_until(200);

    // An empty text clears the display. "hello" goes at 11, while the warning holds from 100 to
    // 121 and hides both informations. The time of "waits" runs from 115 and not from 121, so it
    // is visible for just 6 seconds.
    EXPECT_EQ(shown, "0:hello 11: 100!ouch 121:waits 127: ");
}

TEST(FloatLists, SurviveAValueTreeAndRejectOtherValues)
{
    const juce::Array<float> values { 3.0f, 4.0f, 5.0f };
    const juce::ValueTree tree { "NODE", { { "array", ArrayHelper::to_var(values) } } };
    // Goes through XML because a saved tree does, and the values must survive being turned into
    // text.
    EXPECT_EQ(ArrayHelper::from_var(juce::ValueTree::fromXml(tree.toXmlString())["array"]), values);

    // Six bytes are not a whole number of four-byte floats, so this block is rejected like the
    // text and the number.
    for (const auto& other :
         { juce::var { "text" }, juce::var { 4 }, juce::var { juce::MemoryBlock(6, true) }, ArrayHelper::to_var({}) })
        EXPECT_TRUE(ArrayHelper::from_var(other).isEmpty());
}

TEST(RingBuffers, DelayByAnAmountThatMayChange)
{
    // Eight slots and a delay of three samples.
    RingBuffer buffer { 8, 3 };
    std::vector<float> out;
    for (int i = 1; i <= 11; ++i)
    {
        // A change moves the reading position and clears nothing. At 10 the delay becomes 7, so
        // sample 3 comes out, the oldest that eight slots still hold.
        if (i == 6 || i == 10)
            buffer.set_delay_samples(i == 6 ? 1 : 7);
        buffer.push(static_cast<float>(i));
        out.push_back(buffer.pop());
    }
    EXPECT_EQ(out, (std::vector<float> { 0, 0, 0, 1, 2, 5, 6, 7, 8, 3, 4 }));
}
} // namespace zelk
