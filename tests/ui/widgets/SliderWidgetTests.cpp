/*
 * Plays mouse gestures on sliders bound to parameters and checks the resulting value, the record
 * of undo transactions and the painted pixels. A rig builds the widgets from one line of text and
 * owns the parameters and their undo manager, so a test can act on either end of a binding: move
 * the slider and read the parameter, or set the parameter and render the slider. Values are mostly
 * compared in the range 0 to 1, where a plain drag of 250 pixels covers the whole range. Upward
 * and rightward movements both raise the value and add up.
 */
#include "tests/support/Messages.h"
#include "tests/support/RepaintWatch.h"
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"

namespace zelk
{
namespace
{
using test::apply_params;
using test::Journal;
using test::Mouse;

/// The product's macro dial, in colours that are easy to tell apart, 200 pixels square.
constexpr auto macro_dial = "Slider=dial sync_to=\"glitt\" style=\"tz5_luxury\" hide_label=1 knob_size=0.6 "
                            "top_left_clr=\"shade2\" bot_right_clr=\"shade02\" grab_size=0.15 grab_clr=\"yellow\" "
                            "grab_width=0.4 grab_height=0.4 grab_shift=0.18 grab_corner_size=1.0 ring_clr=\"shade0\" "
                            "orb_ring_clr=\"invisible\" orb_clr=\"invisible\" glow_thick=0.01";

/// The point `radius` pixels from the middle of a 200-pixel dial, `degrees` clockwise from 12 o'clock.
juce::Point<int> on_dial(float degrees, float radius)
{
    // The middle is fixed at (100, 100), so the dial must be 200 pixels square. toInt() cuts off
    // the fraction; on_dial(90, 30) is (130, 100).
    return juce::Point(100.0f, 100.0f).getPointOnCircumference(radius, juce::degreesToRadians(degrees)).toInt();
}

/// A wheel step with keys held, which a Mouse cannot give without pressing a button.
void turn_wheel(juce::Component& target, float delta_y, juce::ModifierKeys keys = {})
{
    // Borrows a complete event from Mouse and copies it with the keys replaced, then calls the
    // handler directly. The three false flags stand for a wheel that is not reversed, smooth or
    // inertial.
    const auto e = Mouse(target).event();
    target.mouseWheelMove(juce::MouseEvent(e.source, e.position, keys, e.pressure, e.orientation, e.rotation, e.tiltX,
                                           e.tiltY, &target, &target, e.eventTime, e.mouseDownPosition, e.mouseDownTime,
                                           1, false),
                          { 0.0f, delta_y, false, false, false });
}

// The default argument lets gtest construct the fixture without one. Any other line must still
// name its slider "dial", because the accessors look it up by that name.
struct Dial : testing::Test
{
    explicit Dial(const char* line = macro_dial)
    {
        rig.build(line);
        auto& labeled = rig.get<LabeledSlider>("dial");
        labeled.setBounds(0, 0, 200, 200);
    }

    [[nodiscard]] LabeledSlider& labeled() { return rig.get<LabeledSlider>("dial"); }
    [[nodiscard]] SliderWidget& slider() { return labeled().slider; }
    [[nodiscard]] FloatValue& value() { return rig.value("glitt"); }

    test::WidgetRig rig;
};

TEST_F(Dial, ADragIsOneGestureAndOneUndoStep)
{
    // In the journal, the name in brackets is a transaction being opened, the parentheses are the
    // start and end of a gesture, and = is a write. take() also empties it, so each check sees
    // what came since the last one.
    Journal journal { value(), rig.params.undo_manager };
    // The moves add up to 50 pixels up and 10 to the right, so 60 / 250 = 0.24.
    Mouse(slider()).press().drag_by(0.0f, -20.0f).drag_by(10.0f, -20.0f).drag_by(0.0f, -10.0f).release();

    EXPECT_EQ(journal.take(), "[Change Param Glitter] ( = = = )") << "a write for each move";
    EXPECT_NEAR(value().get_value01(), 0.24f, 0.001f) << "60 of the framework's 250 pixels";

    rig.params.flush();
    rig.params.undo_manager.undo();
    EXPECT_EQ(value().get_value01(), 0.0f);
    EXPECT_EQ(slider().getValue(), 0.0) << "the dial follows the undo";
}

TEST_F(Dial, AKeyHeldWhileDraggingMakesTheStepsFine)
{
    for (const int key : { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier })
    {
        value().set_value(0.5f);
        // Buttons and keys share one set of flags, hence the |. Five pixels would plainly give 5 /
        // 250 = 0.02; the limit of 0.502 allows at most a tenth of that.
        Mouse(slider()).press(Mouse::left | key).drag_by(0.0f, -5.0f).release();
        EXPECT_GT(value().get_value01(), 0.5f) << key;
        EXPECT_LT(value().get_value01(), 0.502f) << key << ": a plain drag would move by 0.02";
    }
}

TEST_F(Dial, AWheelStepAndADoubleClickAreOneUndoStepEach)
{
    Journal journal { value(), rig.params.undo_manager };

    turn_wheel(slider(), 1.0f);
    const float step = value().get_value01();
    EXPECT_GT(step, 0.0f);
    EXPECT_EQ(journal.take(), "[Change Param Glitter] ( = )");

    // One step back at a tenth of the size leaves step - step / 10, which is the 0.9 expected
    // below.
    turn_wheel(slider(), -1.0f, juce::ModifierKeys::shiftModifier);
    EXPECT_NEAR(value().get_value01(), step * 0.9f, 0.0001f) << "with a key held, a tenth as far";
    journal.take();

    value().set_value(0.7f);
    // Discards whatever set_value() left in the journal, so that the next check sees the mouse
    // alone.
    journal.take();
    Mouse(slider()).double_click();
    EXPECT_EQ(value().get_value01(), 0.0f) << "back to the default";
    const juce::String click = "[Change Param Glitter] ( ) ";
    EXPECT_EQ(journal.take(), click + click + "[Change Param Glitter] ( = )")
        << "the two clicks write nothing, but open their transactions";

    value().set_value(0.7f);
    journal.take();
    // The reset happens on the press, and the 40 pixels that follow must add no second write to
    // the journal.
    Mouse(slider()).press(Mouse::left | juce::ModifierKeys::altModifier).drag_by(0.0f, -40.0f).release();
    EXPECT_EQ(value().get_value01(), 0.0f) << "a press with Alt returns to the default, and drags nothing";
    EXPECT_EQ(journal.take(), "[Change Param Glitter] ( = )");
}

TEST_F(Dial, ReversedAxesMirrorDragsAndTheWheel)
{
    value().set_value(0.5f);
    apply_params(labeled(), "reverse_y=1");

    // 25 / 250 is 0.1, so the value falls from 0.5 to 0.4. The sideways drag below adds the same
    // 0.1 back, since reverse_y leaves that axis alone.
    Mouse(slider()).press().drag_by(0.0f, -25.0f).release();
    EXPECT_NEAR(value().get_value01(), 0.4f, 0.001f) << "upwards lowers the value";

    Mouse(slider()).press().drag_by(25.0f, 0.0f).release();
    EXPECT_NEAR(value().get_value01(), 0.5f, 0.001f) << "only the vertical part is mirrored";

    turn_wheel(slider(), 1.0f);
    EXPECT_LT(value().get_value01(), 0.5f);
}

TEST_F(Dial, TheRightButtonLeavesTheValueAndReachesTheEditor)
{
    // Records which component the editor is told about. It is declared before the dial that refers
    // to it, so it also outlives it.
    struct PressingEditor : test::TestEditor
    {
        void on_slider_mouse_down(juce::Component& slider, const juce::MouseEvent&) override { pressed = &slider; }
        void on_slider_mouse_up(juce::Component& slider, const juce::MouseEvent&) override { released = &slider; }

        juce::Component* pressed = nullptr;
        juce::Component* released = nullptr;
    } editor;
    LabeledSlider dial { editor, true };
    dial.sync(rig.params.param("glitt"), &rig.params.undo_manager);
    dial.setBounds(0, 0, 100, 100);
    Journal journal { value(), rig.params.undo_manager };

    Mouse(dial.slider).press(Mouse::right).drag_by(0.0f, -50.0f).release();
    EXPECT_EQ(value().get_value01(), 0.0f);
    // An empty journal means that the right button opens no transaction and no gesture, not merely
    // that it writes nothing.
    EXPECT_EQ(journal.take(), "");
    // The mouse acts on the inner slider, but the editor is handed the LabeledSlider around it.
    EXPECT_EQ(editor.pressed, &dial);
    EXPECT_EQ(editor.released, &dial);
}

TEST_F(Dial, TheGrabPointsAtTheValue)
{
    const auto grab = test::colour_named("yellow");
    // The dial sweeps 288 degrees, evenly to both sides of 12 o'clock: 0 is at the lower left, 0.5
    // at the top and 1 at the lower right.
    const std::pair<float, float> cases[] = { { 0.0f, -144.0f }, { 0.5f, 0.0f }, { 1.0f, 144.0f } };

    for (const auto& [value01, degrees] : cases)
    {
        value().set_value(value01);
        const auto image = test::render(slider());
        EXPECT_TRUE(test::is_near(image.getPixelAt(on_dial(degrees, 30).x, on_dial(degrees, 30).y), grab, 4))
            << value01;
        // A quarter turn further on, the colour must be absent; a full yellow ring would pass the
        // first check but not this one.
        EXPECT_FALSE(test::is_near(image.getPixelAt(on_dial(degrees + 90, 30).x, on_dial(degrees + 90, 30).y), grab, 4))
            << value01;
    }
}

TEST(PlanetDial, ShowsThePhaseOfTheValue)
{
    test::WidgetRig rig;
    rig.build(R"(Slider=dial sync_to="glitt" style="ellipse" image="planet_png" shadow_clr="pink" hide_label=1)");
    auto& dial = rig.get<LabeledSlider>("dial");
    dial.setBounds(0, 0, 200, 200);

    // The planet fills 95 % of the dial: from 5 to 195.
    const auto shadow = test::colour_named("pink");
    // The light grows from the left: at 0.5 the left half is lit and the right one still in
    // shadow.
    const std::tuple<float, bool, bool> cases[] = { { 0.0f, false, false },
                                                    { 0.5f, true, false },
                                                    { 1.0f, true, true } };
    for (const auto& [value01, left_lit, right_lit] : cases)
    {
        rig.value("glitt").set_value(value01);
        const auto image = test::render(dial.slider);
        // The samples lie 60 pixels to either side of the middle, well inside the planet.
        // EXPECT_NE asks for shadow exactly where the point is not lit.
        EXPECT_NE(test::is_near(image.getPixelAt(40, 100), shadow), left_lit) << value01;
        EXPECT_NE(test::is_near(image.getPixelAt(160, 100), shadow), right_lit) << value01;
    }
}

TEST_F(Dial, RepaintsOnlyWhenTheValueOrItsModulationHasMoved)
{
    // This first tick takes up changes left over from the set-up, before the watch starts
    // counting.
    slider().on_timer();
    test::RepaintWatch watch { slider() };
    for (int tick = 0; tick < 3; ++tick)
        slider().on_timer();
    EXPECT_EQ(watch.take(), 0);

    // Sets the value from another thread, as a host may. The slider's own timer has to notice it,
    // because the registry has not yet run its callback.
    test::run_on_worker([&] { rig.params.set("glitt", 0.5f); });
    slider().on_timer();
    EXPECT_EQ(watch.take(), 1) << "the timer sees the host's value before it is announced";

    // The registry's callback now moves the JUCE slider. How often that repaints is left open, so
    // the check asks for at least one.
    rig.params.registry.timerCallback();
    EXPECT_GE(watch.take(), 1) << "the framework's slider repaints as it moves";
    // The value was already taken up by the earlier tick, so announcing it gives the timer no
    // further reason to repaint.
    slider().on_timer();
    EXPECT_EQ(watch.take(), 0);
}

TEST_F(Dial, ABindingToAnotherValueReplacesTheOldOne)
{
    slider().sync(rig.params.param("steps"), &rig.params.undo_manager);
    // 250 pixels cover the whole range, so the drag ends at the top of the new parameter, which is
    // 10 in its own units. The old parameter stays at 0 because its binding is gone.
    Mouse(slider()).press().drag_by(0.0f, -250.0f).release();

    EXPECT_EQ(rig.value("steps").get_value(), 10.0f);
    EXPECT_EQ(value().get_value01(), 0.0f);
    EXPECT_EQ(slider().getTextFromValue(3.0), "3") << "no decimals, no point";
}

TEST(SliderWidget, WithoutAStyleOrWithAnUnknownOneItPaintsRedUnderItsFrame)
{
    test::WidgetRig rig;
    rig.build(R"(Slider=dial style="tz5_luxry" hide_label=1)");
    auto& dial = rig.get<LabeledSlider>("dial");
    dial.setBounds(0, 0, 40, 40);
    dial.slider.set_string_param("frame_type", "flat");
    EXPECT_EQ(dial.slider.get_style(), nullptr);

    const auto red = juce::Colour(0xFFFF0000);
    auto image = test::render(dial.slider);
    // A frame of one pixel on each side leaves 40 - 2 = 38 pixels in both directions. The
    // tolerance of 0 counts exact red alone.
    EXPECT_EQ(test::count_pixels(image, red, 0), 38 * 38) << "inside a frame of one pixel";

    apply_params(dial, R"(style="tz5_luxury")");
    ASSERT_NE(dial.slider.get_style(), nullptr);
    EXPECT_EQ(dial.slider.get_style()->name(), "tz5_luxury");
    EXPECT_EQ(test::count_pixels(test::render(dial.slider), red, 0), 0);
}

TEST(SliderWidget, AnUnboundSliderPaintsItsOwnValueAndIsBipolarWhenPanLike)
{
    test::WidgetRig rig;
    rig.build(R"(NonSelectableSlider=dial style="bar" bar_clr="yellow" pan_like=1 hide_label=1)");
    auto& slider = rig.get<LabeledSlider>("dial").slider;
    slider.setBounds(0, 0, 200, 20);
    EXPECT_TRUE(slider.is_bipolar());

    // With no parameter bound, the slider's own value is what gets painted. Going through
    // proportionOfLengthToValue() keeps the test independent of the slider's range.
    slider.setValue(slider.proportionOfLengthToValue(0.75));
    const auto bar = test::bounds_of(test::render(slider), test::colour_named("yellow"));
    // The bar runs from the middle, 100, to 0.75 * 200 = 150; a slider that is not bipolar would
    // start it at the left edge.
    EXPECT_NEAR(bar.getX(), 100, 2) << "from the middle";
    EXPECT_NEAR(bar.getRight(), 150, 2);

    // Binding works without an undo manager. From here the parameter decides: glitt is not bipolar
    // although pan_like is still set, and pan is.
    slider.sync(rig.params.param("glitt"), nullptr);
    EXPECT_FALSE(slider.is_bipolar()) << "the parameter overrules pan_like";
    slider.sync(rig.params.param("pan"), nullptr);
    EXPECT_TRUE(slider.is_bipolar());
}
} // namespace
} // namespace zelk
