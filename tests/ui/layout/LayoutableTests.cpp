/*
 * Checks what layout components have in common: parameters, visibility, blocking, accessibility
 * texts, frames, timers and mouse signals. Most tests set parameters on a V_Layout, from text or
 * directly, and then read back its state or single pixels of its picture. The Observer tests share
 * a fixture that writes the name of each signal into one string as it fires, so the order of the
 * signals can be compared as text.
 */
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/layout/ComponentTimer.h"
#include "zelk_lib/ui/layout/LinearLayout.h"

#include <gtest/gtest.h>

namespace zelk::test
{
using Bounds = juce::Rectangle<int>;

TEST(Layoutable, AStylesParametersHideTheWidgetsOwnUntilTheStyleGoes)
{
    TestEditor editor;
    V_Layout widget(editor);
    float first = 0.0f, second = 0.0f, of_style = 0.0f;
    widget.add_float_param("size", first);
    // The second registration of a name takes over from the first, so first keeps its 0 to the end
    // of the test.
    widget.add_float_param("size", second);

    widget.reset_style_params().add_float_param("size", of_style);
    // The result tells whether the value changed, so the same call again returns false.
    EXPECT_TRUE(widget.set_float_param("size", 1.0f));
    EXPECT_FALSE(widget.set_float_param("size", 1.0f));

    // With the style's parameters gone, "size" reaches the widget's own variable again, and
    // of_style keeps the 1 it was given.
    widget.reset_style_params();
    EXPECT_TRUE(widget.set_float_param("size", 2.0f));
    EXPECT_EQ(std::tuple(first, second, of_style), std::tuple(0.0f, 2.0f, 1.0f));
    EXPECT_FALSE(widget.set_string_param("size", "text"));
}

TEST(Layoutable, IsShownWhenFirstAddedAndKeepsItsVisibilityWhenMoved)
{
    TestEditor editor;
    V_Layout other(editor), child(editor);
    // A JUCE component starts out invisible, so add has to show it the first time.
    other.add(child);
    EXPECT_TRUE(child.isVisible());

    child.setVisible(false);
    // The child moves without being removed from other first; add must not show it again, as
    // someone has hidden it on purpose.
    editor.root.add(child);
    EXPECT_FALSE(child.isVisible());
    EXPECT_EQ(child.getParentComponent(), &editor.root);
    EXPECT_EQ(child.parent_name, "root");
}

TEST(Layoutable, BlockedItGreysOutWithAllThatItHolds)
{
    TestEditor editor;
    editor.root.setSize(10, 10);
    editor.build("VL=outer gray_out_alpha=0.3\n    VL=inner back_clr=\"alarm_red\"");
    auto& outer = editor.get<V_Layout>("outer");

    // Blocking the outer layout reaches the inner one, and the red below turns grey at the outer
    // one's gray_out_alpha: no saturation and an alpha of 0.3.
    outer.set_blocked(true);
    EXPECT_TRUE(editor.get("inner").is_blocked());
    const auto grey = render(editor.root).getPixelAt(5, 5);
    EXPECT_NEAR(grey.getFloatAlpha(), 0.3f, 0.01f);
    EXPECT_EQ(grey.getSaturation(), 0.0f);

    editor.set_high_contrast(true);
    // Recomputes the alpha from the root downwards. With high contrast the blocked layout gets
    // 0.9, whatever its gray_out_alpha says.
    editor.root.update_alpha(true);
    EXPECT_NEAR(outer.getAlpha(), 0.9f, 0.01f);

    outer.set_blocked(false);
    EXPECT_EQ(render(editor.root).getPixelAt(5, 5), juce::Colours::red);
}

TEST(Layoutable, DescribesItselfToScreenReaders)
{
    TestEditor editor;
    V_Layout widget(editor);

    apply_params(widget, R"(title="Wet" tooltip="Tip" help="Help")");
    // A title from the layout text takes precedence, so this later call has no effect.
    widget.set_title("Later");
    EXPECT_EQ(widget.getTitle(), "Wet");
    EXPECT_EQ(widget.getDescription(), "Tip");
    EXPECT_EQ(widget.getHelpText(), "Help");

    apply_params(widget, R"(focus_group="Dials")");
    EXPECT_EQ(widget.getTitle(), "Dials");
    // A focus group is a container for screen readers but not for the keyboard, and it takes its
    // title from the group's name.
    EXPECT_TRUE(widget.isFocusContainer());
    EXPECT_FALSE(widget.isKeyboardFocusContainer());
}

TEST(Layoutable, FitsASquare)
{
    // The side is the shorter edge, and -1, 0 and 1 place the square at the start, middle or end
    // of the spare length. For 100 by 40 the spare is 60, so 1 gives x = 60. For a height of 101
    // it is 61, half of which is 30.5, and y becomes 5 + 30 = 35. With 0.5 and -1 the area comes
    // back unchanged.
    EXPECT_EQ(Layoutable::fit_square({ 0, 0, 100, 40 }, 1.0f, 0.0f), Bounds(60, 0, 40, 40));
    EXPECT_EQ(Layoutable::fit_square({ 5, 5, 40, 101 }, -1.0f, 0.0f), Bounds(5, 35, 40, 40));
    EXPECT_EQ(Layoutable::fit_square({ 0, 0, 100, 40 }, 0.5f, -1.0f), Bounds(0, 0, 100, 40));
}

TEST(Frames, AreDrawnByType)
{
    constexpr auto none = "invisible", clr = "shade9", clr2 = "alarm_red", back = "dark_blue";
    struct Pixel
    {
        int x, y;
        const char* colour;
    };
    // The frames are 100 by 20. Names are case sensitive: "Fill" draws nothing, and the b in
    // frame_lines="TRb" adds no bottom line. A flat frame of thickness 2 covers columns 0 and 1,
    // so x = 2 is empty. The header lies at the bottom and takes 0.25 * 20 = 5 rows, so it starts
    // at y = 15; a header_alpha of 1.7 counts as opaque, and with_header=0.5 does not switch the
    // header on.
    const std::pair<const char*, std::vector<Pixel>> cases[] = {
        { R"(frame_type="Fill")", { { 0, 0, none }, { 50, 10, none } } },
        { R"(frame_type="fill")", { { 0, 0, clr }, { 99, 19, clr } } },
        { R"(frame_type="flat" frame_thick=2)", { { 1, 10, clr }, { 2, 10, none }, { 50, 18, clr } } },
        { R"(frame_type="inner")", { { 50, 0, "shade0" }, { 50, 18, "shade0" }, { 50, 10, none } } },
        { R"(frame_type="oval" sharp_right=1)", { { 0, 0, none }, { 50, 10, clr }, { 99, 0, clr } } },
        { R"(frame_type="oval" sharp_left=1)", { { 0, 0, clr }, { 99, 0, none } } },
        { R"(frame_type="foval" frame_thick=2)", { { 50, 0, clr }, { 50, 1, clr2 }, { 50, 2, clr2 }, { 50, 3, clr } } },
        { R"(frame_type="fill_with_border" frame_lines="TRb")",
          { { 50, 0, clr }, { 99, 10, clr }, { 0, 10, back }, { 50, 19, back } } },
        { R"(frame_type="block" with_header=1 header_h=0.25 header_alpha=1.7)", { { 50, 14, back }, { 50, 15, clr } } },
        { R"(frame_type="block" with_header=0.5 header_h=0.25)", { { 50, 17, back } } },
    };

    TestEditor editor;
    for (const auto& [params, pixels] : cases)
    {
        // A new layout for each case, so that parameters of one do not remain for the next.
        V_Layout framed(editor);
        framed.setSize(100, 20);
        apply_params(framed,
                     R"(frame_clr="shade9" frame_clr2="alarm_red" frame_back_clr="dark_blue" )" + juce::String(params));

        const auto image = render(framed);
        for (const auto& [x, y, colour] : pixels)
            EXPECT_TRUE(is_near(image.getPixelAt(x, y), colour_named(colour))) << params << " at " << x << ", " << y;
    }
}

TEST(Frames, ShowTheBlockedBandAndTheDebugOutline)
{
    TestEditor editor;
    editor.build(R"(VL=block frame_type="block" with_header=1 header_h=0.5)");
    // Blocking is set on the root, and the block below it shows the disabled colour in its header
    // band.
    editor.root.set_blocked(true);
    DebugOutlines::flag_outer_rect = true;

    EXPECT_EQ(render(editor.get<V_Layout>("block")).getPixelAt(400, 600), colour_named("block_disabled_frame_clr"));

    V_Layout plain(editor);
    plain.setSize(10, 10);
    // An outline one pixel wide around 10 by 10 has 4 * 10 - 4 = 36 pixels, the corners counting
    // once.
    EXPECT_EQ(count_pixels(render(plain), juce::Colours::green), 36);
}

TEST(ComponentTimer, RunsOnlyWhileTheEditorShows)
{
    struct Meter : ComponentTimer
    {
        using ComponentTimer::ComponentTimer;
        void on_timer() override {}
    };

    TestEditor editor;
    Meter meter(editor);
    // The period is only remembered while the editor is hidden; showing the editor starts the
    // timer and hiding it stops it again.
    meter.start_timer(33);
    EXPECT_EQ(meter.get_running_period_ms(), 0);
    editor.set_showing(true);
    EXPECT_EQ(meter.get_running_period_ms(), 33);
    editor.set_showing(false);
    EXPECT_EQ(meter.get_running_period_ms(), 0);

    // Stopping also forgets the period, so the next showing does not bring the timer back.
    meter.stop_timer();
    editor.set_showing(true);
    EXPECT_EQ(meter.get_running_period_ms(), 0);
}

class Observer : public testing::Test, public Receiver
{
protected:
    Observer()
    {
        auto& observer = widget->observer;
        record(observer._on_mouse_down, "down");
        record(observer._on_left_mouse_down, "left_down");
        record(observer._on_right_mouse_down, "right_down");
        record(observer.mouse_down, "down_event");
        record(observer.is_mouse_down._on_change, "state");
        record(observer.mouse_drag, "drag_event");
        record(observer._on_mouse_drag, "drag");
        record(observer.mouse_up, "up_event");
        record(observer._on_mouse_up, "up");
        record(observer._on_left_mouse_up, "left_up");
        record(observer._on_right_mouse_up, "right_up");
        record(observer._on_left_mouse_up_without_dragging, "click");
    }

    template <typename... Args>
    void record(Signal<Args...>& signal, const char* name)
    {
        // The connection is tied to this fixture as the receiver, and the lambda copies the name
        // because it runs long after record has returned.
        signal.connect(this,
                       [this, name](Args...)
                       {
                           // The name is noted before a possible deletion. The deletion comes last
                           // because it destroys the signal that is just being sent, so nothing of
                           // the widget may be touched after it.
                           heard += " " + juce::String(name);
                           if (fatal == name)
                               widget.reset();
                       });
    }

    // Empties the record as it returns it, so each expectation sees just the signals since the
    // last one.
    juce::String take() { return std::exchange(heard, {}).trim(); }

    TestEditor editor;
    // Built by its initialiser after editor, so it is ready when the constructor connects to its
    // observer.
    std::unique_ptr<V_Layout> widget = std::make_unique<V_Layout>(editor);
    juce::String heard, fatal;
};

TEST_F(Observer, TellsClicksFromDragsAndRightClicks)
{
    Mouse(*widget).click(Mouse::right);
    // The state changes between the press and release signals, so a handler of "down" still sees
    // the old one. A right click is not reported as "click".
    EXPECT_EQ(take(), "down right_down down_event state up_event up state right_up");
    // A move of 0.4 pixels is reported as a drag but still ends in a click; with a full pixel
    // below, "left_up" is the last signal and the click is left out.
    Mouse(*widget).press().drag_by(0.4f, 0.0f).release();
    EXPECT_EQ(take(), "down left_down down_event state drag_event drag up_event up state left_up click");
    Mouse(*widget).press().drag_by(1.0f, 0.0f).release();
    EXPECT_TRUE(take().endsWith("left_up"));
}

TEST_F(Observer, AHandlerMayDeleteTheComponent)
{
    // The widget goes in the second signal of the press. The rest of the press and the whole
    // release must then stay silent, since their signals went with it.
    fatal = "left_down";
    Mouse(*widget).click();
    EXPECT_EQ(take(), "down left_down");
}

TEST_F(Observer, TellsWhetherTheComponentIsEnabled)
{
    std::vector<bool> states;
    editor.root.add(*widget);
    widget->observer._on_enablement_changed.connect(this, [&](bool enabled) { states.push_back(enabled); });
    widget->setEnabled(false);
    widget->setEnabled(true);
    // One entry per change and none for the state at the time of connecting.
    EXPECT_EQ(states, (std::vector { false, true }));
}
} // namespace zelk::test
