/*
 * Checks which callbacks of links, signals, properties and the async caller run, how often and in
 * what order. Slots leave marks in a string, list or counter that is compared whole, so an extra,
 * missing or misplaced call fails alike. The test thread acts as the message thread: posted work
 * waits until it pumps.
 */
#include "tests/support/Messages.h"
#include "zelk_lib/core/AsyncCaller.h"
#include "zelk_lib/core/EmitGuard.h"
#include "zelk_lib/core/SharedProperty.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <thread>

namespace zelk
{
// Linking the pair twice makes two links. The end of b at the inner closing brace therefore brings
// "a-b-" twice, and unlink_all finds nothing left to announce.
TEST(Links, BothSidesHearOfEveryLinkAndItsEnd)
{
    std::string calls;
    Linkable a;
    a._on_link = [&](Linkable*) { calls += "a+"; };
    a._on_unlink = [&](Linkable*) { calls += "a-"; };
    {
        Linkable b;
        b._on_link = [&](Linkable*) { calls += "b+"; };
        b._on_unlink = [&](Linkable*) { calls += "b-"; };
        Linkable::link(&a, &b);
        Linkable::link(&a, &b);
    }
    a.unlink_all();
    EXPECT_EQ(calls, "b+a+b+a+a-b-a-b-");
}

TEST(Signals, SlotsRunInOrderUntilTheirReceiverIsGone)
{
    struct Counter : Receiver
    {
        void add(int amount) { sum += amount; }
        int sum = 0;
    } counter;

    std::string calls;
    Signal<int> signal;
    auto receiver = std::make_unique<Receiver>();
    signal.connect(receiver.get(), [&](int) { calls += "1"; });
    signal.connect(&counter, &Counter::add);
    signal.connect(receiver.get(), [&](int) { calls += "2"; });

    signal.emit(3);
    // Takes both string slots out of the signal, while the counter stays connected and goes from 3
    // to 7.
    receiver.reset();
    signal.emit(4);

    EXPECT_EQ(calls, "12");
    EXPECT_EQ(counter.sum, 7);
}

TEST(Signals, ChangesDuringAnEmissionAreSafe)
{
    std::string calls;
    Signal<> signal;
    Receiver first;
    auto doomed = std::make_unique<Receiver>();

    signal.connect(&first,
                   [&]
                   {
                       calls += "first ";
                       // An emission started from inside a slot reaches no slot: doomed is still
                       // alive and connected here, yet leaves no mark.
                       signal.emit();
                       // The old pointer is a temporary that dies with the condition, so its
                       // receiver is gone before the new slot is connected.
                       if (std::exchange(doomed, nullptr))
                           signal.connect(&first, [&] { calls += "late "; });
                   });
    signal.connect(doomed.get(), [&] { calls += "doomed "; });

    EXPECT_EQ(signal.emit(), BailoutState::no_bailout);
    EXPECT_EQ(calls, "first ");
    signal.emit();
    EXPECT_EQ(calls, "first first late ");
}

TEST(Signals, ASlotOutlivesTheReceiverThatItDestroys)
{
    Signal<> signal;
    auto receiver = std::make_unique<Receiver>();
    auto captured = std::make_shared<int>();
    const std::weak_ptr watch = captured;

    signal.connect(receiver.get(),
                   [&, captured = std::move(captured)]
                   {
                       // Disconnects the slot that is running. The signal has to keep the callable
                       // alive until it returns, or the captures would vanish under the running
                       // code.
                       receiver.reset();
                       EXPECT_FALSE(watch.expired());
                   });
    signal.emit();
    EXPECT_TRUE(watch.expired());
}

TEST(Signals, DestroyingTheSignalEndsTheEmission)
{
    Receiver receiver;
    auto signal = std::make_unique<Signal<>>();
    // Destroys the signal while its emit is still on the stack, which must then touch no member
    // and call no further slot.
    signal->connect(&receiver, [&] { signal.reset(); });
    signal->connect(&receiver, [] { FAIL(); });
    EXPECT_EQ(signal->emit(), BailoutState::bailout);
}

TEST(Signals, OtherThreadsReachSlotsOnlyThroughTheMessageThread)
{
    std::vector<int> seen;
    const auto note = [&](int value)
    {
        EXPECT_TRUE(on_message_thread());
        seen.push_back(value);
    };

    Receiver receiver;
    auto doomed_receiver = std::make_unique<Receiver>();
    Signal<int> posting, hopping;
    auto doomed_signal = std::make_unique<Signal<int>>();
    // With connect the emitter picks the thread, by emit or emit_async. With connect_async the
    // slot itself hops, even after a plain emit on a worker.
    posting.connect(&receiver, note);
    doomed_signal->connect(&receiver, note);
    hopping.connect_async(&receiver, note);
    hopping.connect_async(doomed_receiver.get(), note);

    test::run_on_worker(
        [&]
        {
            EXPECT_EQ(posting.emit_async(1), BailoutState::bailout);
            doomed_signal->emit_async(2);
            hopping.emit(3);
        });
    // Both go while their messages wait, which drops the 2 and the second copy of the 3.
    doomed_signal.reset();
    doomed_receiver.reset();
    EXPECT_TRUE(seen.empty());

    test::pump_messages();
    EXPECT_EQ(posting.emit_async(4), BailoutState::no_bailout);
    EXPECT_EQ(seen, (std::vector { 1, 3, 4 }));
}

TEST(Signals, AWorkerMayPostWhileTheMessageThreadEmits)
{
    constexpr int count = 100;
    int calls = 0;
    Receiver receiver;
    Signal<> signal;
    signal.connect(&receiver, [&] { ++calls; });

    const auto emit_many = [&]
    {
        for (int i = 0; i < count; ++i)
            signal.emit_async();
    };
    // Declared after the signal and so joined before the signal is destroyed. Its 100 calls arrive
    // as messages, while the test thread's own run at once.
    const std::jthread worker { emit_many };
    emit_many();
    EXPECT_TRUE(test::pump_until([&] { return calls == 2 * count; }));
}

TEST(Signals, AGuardStaysShutOnceItsComponentIsDeleted)
{
    auto component = std::make_unique<juce::Component>();
    Receiver receiver;
    Signal<> harmless, deleting;
    int calls = 0;
    harmless.connect(&receiver, [&] { ++calls; });
    deleting.connect(&receiver, [&] { component.reset(); });

    EmitGuard guard { component.get() };
    EXPECT_EQ(guard.emit_checked(harmless), BailoutState::no_bailout);
    EXPECT_EQ(guard.emit_checked(deleting), BailoutState::bailout);
    // The guard remembers the loss, so even the harmless signal is held back and calls stays at 1.
    EXPECT_EQ(guard.emit_checked(harmless), BailoutState::bailout);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EmitGuard().emit_checked(harmless), BailoutState::no_bailout);
}

TEST(Properties, AnnounceOnlyRealChangesAndStopWhenDestroyed)
{
    std::string calls;
    Receiver receiver;
    auto property = std::make_unique<Property<float>>("gain", 0.5f);
    property->_on_change_trigger.connect(&receiver, [&] { calls += "trigger "; });
    property->_on_change.connect(&receiver,
                                 [&](float value)
                                 {
                                     calls += "change ";
                                     // Destroying the property from its value slot must keep the
                                     // trigger from firing, so the last set leaves "change "
                                     // alone.
                                     if (value == 0.0f)
                                         property.reset();
                                 });
    property->set(0.5f);
    // Two float steps above 0.5 and still announced, as values are compared without a tolerance.
    property->set(0.5000001f);
    property->set(0.0f);
    EXPECT_EQ(calls, "change trigger change ");
}

TEST(Properties, SharedViewsAllAnnounceAChange)
{
    std::string calls;
    Receiver receiver;
    SharedProperty<juce::String> a { "a", "one" }, b { "b", "two" };
    b._on_change.connect(&receiver, [](const juce::String&) { FAIL() << "sharing disconnects"; });
    b.share(a);
    EXPECT_EQ(b.get(), "one");

    b._on_change_trigger.connect(&receiver, [&] { calls += "b! "; });
    b._on_change.connect(&receiver, [&](const juce::String&) { calls += "b "; });
    a._on_change_trigger.connect(&receiver, [&] { calls += "a! "; });
    a._on_change.connect(&receiver, [&](const juce::String&) { calls += "a "; });
    // The value slots of both views run before the first trigger, and a comes ahead of b although
    // b was set and connected first.
    b.set("three");

    EXPECT_EQ(a.get(), "three");
    EXPECT_EQ(calls, "a b a! b! ");
}

TEST(AsyncCalls, RunLaterAndInOrder)
{
    std::string calls;
    auto& caller = AsyncCaller::get_instance();
    caller.call_later(
        [&]
        {
            calls += "1";
            // Queued while "1" runs, this lands behind the worker's "2", which is already waiting.
            // The same pump still runs it.
            caller.call_later([&] { calls += "3"; });
        });
    caller.call_later(nullptr);
    test::run_on_worker([&] { caller.call_later([&] { calls += "2"; }); });

    EXPECT_EQ(calls, "");
    test::pump_messages();
    EXPECT_EQ(calls, "123");
}
} // namespace zelk
