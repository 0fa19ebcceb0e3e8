#include "tests/support/Messages.h"
#include "zelk_lib/platform/WindowSystem.h"

#include <gtest/gtest.h>

// The framework's own view of its display, which the shared header leaves out; after the test framework, whose names
// the X headers' macros would take.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
namespace
{
#if JUCE_LINUX
struct ClickCounter final : juce::Component
{
    int presses = 0;
    void mouseDown(const juce::MouseEvent&) override { ++presses; }
};

// A round trip reads every event that the server has sent by then into the X library's queue, where a run loop that
// waits for the connection to be readable never finds it: the click must still reach its component.
TEST(WindowEvents, AClickThatARoundTripReadOffTheConnectionReachesItsComponent)
{
    ClickCounter target;
    target.setBounds(0, 0, 200, 100);
    target.addToDesktop(0);
    target.setVisible(true);
    ASSERT_TRUE(test::pump_until([&] { return target.isShowing() && target.getPeer() != nullptr; }));
    test::run_message_loop(0.2);

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    ASSERT_NE(display, nullptr);
    const auto& x = *juce::X11Symbols::getInstance();
    const auto window = reinterpret_cast<::Window>(target.getPeer()->getNativeHandle());

    XEvent press {};
    press.xbutton.type = ButtonPress;
    press.xbutton.display = display;
    press.xbutton.window = window;
    press.xbutton.root = DefaultRootWindow(display);
    press.xbutton.x = 50;
    press.xbutton.y = 40;
    press.xbutton.button = Button1;
    press.xbutton.same_screen = True;
    int waiting = 0;
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        x.xSendEvent(display, window, True, ButtonPressMask, &press);
        x.xSync(display, False);
        waiting = x.xEventsQueued(display, QueuedAlready);
    }
    ASSERT_GT(waiting, 0) << "the press did not wait in the queue";
    EXPECT_EQ(target.presses, 0);

    platform::deliver_waiting_window_events();
    EXPECT_EQ(target.presses, 1);
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        EXPECT_EQ(x.xEventsQueued(display, QueuedAlready), 0);
    }

    // Nothing waits: nothing is delivered twice.
    platform::deliver_waiting_window_events();
    EXPECT_EQ(target.presses, 1);
    target.removeFromDesktop();
}

// A host may destroy its window, and the editor's inside it, before it removes the editor: the watch tells of that
// end, and of no other window's.
TEST(WindowEvents, AWatchedWindowEndsWhenDestroyedAndNotBefore)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    ASSERT_NE(display, nullptr);
    const auto& x = *juce::X11Symbols::getInstance();
    const auto make_window = [&]
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        XSetWindowAttributes attributes {};
        const auto window = x.xCreateWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, CopyFromParent,
                                            InputOutput, nullptr, 0, &attributes);
        x.xMapWindow(display, window);
        x.xSync(display, False);
        return window;
    };
    const auto destroy = [&](::Window window)
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        x.xDestroyWindow(display, window);
        x.xSync(display, False);
    };
    const auto watched = make_window();
    const auto neighbour = make_window();

    platform::WindowEndWatch watch { reinterpret_cast<void*>(watched) };
    destroy(neighbour);
    EXPECT_FALSE(test::pump_until([&] { return watch.has_ended(); }, 300)) << "another window's end was taken";

    destroy(watched);
    EXPECT_TRUE(test::pump_until([&] { return watch.has_ended(); }));
    EXPECT_TRUE(watch.has_ended()) << "an end is not forgotten";
}
#endif
} // namespace
} // namespace zelk
