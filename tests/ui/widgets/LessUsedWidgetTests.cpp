/*
 * Checks the tabbed layout, text field, lamp, depth control, mod-source display and choice widget
 * through what they paint, the signals they send and the parameters they change. Most tests build
 * a `Rig` from layout text, which creates the widgets and binds those with a `sync_to`, and then
 * drive them with simulated mouse and key input; the mod-source tests construct their widget
 * directly. Binding has to follow building, as it works on the finished kit. Tests that need
 * keyboard focus or an accessibility handler put the widget on the desktop first.
 */
#include "tests/support/Messages.h"
#include "tests/support/RepaintWatch.h"
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/modulation/IModSrc.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/widgets/ATVSlider.h"
#include "zelk_lib/ui/widgets/ChoiceWidget.h"
#include "zelk_lib/ui/widgets/ModSrcValueWidget.h"
#include "zelk_lib/ui/widgets/SimpleLed.h"
#include "zelk_lib/ui/widgets/TabbedLayout.h"
#include "zelk_lib/ui/widgets/TextEdit.h"

namespace zelk
{
namespace
{
using test::colour_named;
using test::is_near;
using test::Mouse;
using test::render;

/// An editor whose undo history is that of its parameters: "mode" (three choices), "glitt" (0..1, no choices) and
/// "depth" (a modulation depth, -1..1).
struct Rig
{
    // Returns the parameters' own undo manager, so that steps made through a widget and steps made
    // on a parameter end up in one history.
    struct Editor : test::TestEditor
    {
        explicit Editor(ZelkUndoManager& shared) : history(shared) {}
        ZelkUndoManager& get_undo_manager() override { return history; }
        ZelkUndoManager& history;
    };

    Rig() = default;
    explicit Rig(const juce::String& lines) { build(lines); }

    void build(const juce::String& lines)
    {
        // Creates the widgets first and then binds them to the registry's parameters; before the
        // second call a `sync_to` has no effect yet.
        editor.build(lines, get_widget_types());
        sync_all_syncables(editor.kit, {}, params.registry);
    }

    template <typename Widget>
    Widget& get(const juce::String& id)
    {
        return editor.get<Widget>(id);
    }

    // Declared before `editor`, which takes a reference to the undo manager in here. The editor
    // and its widgets are thus built after the parameters and destroyed before them.
    test::ParamRig params { ParamBuilder("mode", "MODE", "Mode").choices({ "SOFT", "HARD", "WILD" }),
                            ParamBuilder("glitt", "GLITT", "Glitter"),
                            ParamBuilder("depth", "DEPTH", "Depth").range(-1.0f, 1.0f).bipolar() };
    Editor editor { params.undo_manager };
};

// Degrees run clockwise from twelve o'clock, and the result is cut to whole pixels: 45 degrees at
// radius 30 from (50, 50) gives (71, 28).
juce::Point<int> from_centre(juce::Point<int> centre, float degrees, float radius)
{
    return centre.toFloat().getPointOnCircumference(radius, juce::degreesToRadians(degrees)).toInt();
}

// The types of the layout text -----------------------------------------------------------------------------------

TEST(LessUsedTypes, ATabbedLayoutMakesAPageOfEachChildAndALampGetsADefaultName)
{
    Receiver listener;
    Rig rig("TL=pages\n    VL=first\n    VL=second\nLED");
    auto& pages = rig.get<TabbedLayout>("pages");
    EXPECT_EQ(pages.getTabNames(), juce::StringArray({ "first", "second" }));
    // A depth of 0 leaves the whole area to the pages, so pages are changed from code, as below.
    EXPECT_EQ(pages.getTabBarDepth(), 0) << "the tabs take no room";

    juce::StringArray events;
    pages._on_tab_change.connect(&listener,
                                 [&](int index, const juce::String& name) { events.add(juce::String(index) + name); });
    pages.setCurrentTabIndex(1);
    EXPECT_EQ(events, juce::StringArray({ "1second" }));
    EXPECT_EQ(pages._tab_name.get(), "second");

    const auto lamps = rig.editor.kit.get_all<SimpleLed>();
    ASSERT_EQ(lamps.size(), 1u);
    const auto name = lamps.front()->getName();
    // The generated name is "LED_", digits and "_". The check of the length is needed because an
    // empty middle part passes `containsOnly`: "LED__" has five characters and must fail.
    EXPECT_TRUE(name.startsWith("LED_") && name.endsWith("_")
                && name.substring(4, name.length() - 1).containsOnly("0123456789") && name.length() > 5)
        << name;
}

// Text edit ------------------------------------------------------------------------------------------------------

TEST(TextEdits, ShowAHintWhileEmptyAndTheirTextInTheColourOfTheirFocus)
{
    Receiver listener;
    Rig rig(R"(TextEdit=field text_h=0.5)");
    auto& field = rig.get<TextEdit>("field");
    field.setBounds(0, 0, 200, 40);

    EXPECT_EQ(field.getTextToShowWhenEmpty(), "ENTER TEXT");
    // Half of the field's height of 40.
    EXPECT_FLOAT_EQ(field.getFont().getHeight(), 20.0f);

    juce::StringArray lost;
    field._on_focus_lost.connect(&listener, [&](const juce::String& text) { lost.add(text); });
    // The focus callbacks are called by hand, so this test needs no window and no real keyboard
    // focus.
    field.focusGained(juce::Component::focusChangedDirectly);
    field.insertTextAtCaret("grain");
    EXPECT_EQ(field.findColour(juce::TextEditor::textColourId), colour_named("shade9"));

    field.focusLost(juce::Component::focusChangedDirectly);
    EXPECT_EQ(field.findColour(juce::TextEditor::textColourId), colour_named("shade5"));
    // The signal carries the text as it stands when the focus goes.
    EXPECT_EQ(lost, juce::StringArray({ "grain" }));
}

TEST(TextEdits, EscapeLeavesTheFieldOnlyWhenItIsToDoSo)
{
    // Both settings run through the same steps; only with "1" may Escape take the focus away and
    // send the signal, and then exactly once. A skip returns from the whole test, so it also drops
    // a setting not yet tried.
    for (const auto& [unfocus, leaves] : { std::pair("0", false), std::pair("1", true) })
    {
        Rig rig(juce::String("TextEdit=field escape_unfocus=") + unfocus);
        Receiver listener;
        auto& field = rig.get<TextEdit>("field");
        int left = 0;
        field._on_focus_lost.connect(&listener, [&](const juce::String&) { ++left; });
        field.setBounds(0, 0, 200, 40);
        field.addToDesktop(0);
        field.setVisible(true);
        field.grabKeyboardFocus();
        // Tests that run beside this one on the same display may hold the focus.
        if (!test::pump_until([&] { return field.hasKeyboardFocus(false); }, 2000))
            GTEST_SKIP() << "the display gives no focus";

        field.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
        test::pump_messages(); // the key's action is posted
        EXPECT_EQ(!field.hasKeyboardFocus(false), leaves) << unfocus;
        EXPECT_EQ(left, leaves ? 1 : 0) << unfocus;
    }
}

TEST(TextEdits, ReturnStartsANewLineUnlessItIsToLeaveTheField)
{
    for (const auto& [unfocus, text] : { std::pair("0", "ab\n"), std::pair("1", "ab") })
    {
        Rig rig(juce::String("TextEdit=field return_unfocus=") + unfocus);
        auto& field = rig.get<TextEdit>("field");
        field.setBounds(0, 0, 200, 40);
        field.setText("ab");
        // The caret has to stand after "ab" for the new line to end up behind it.
        field.moveCaretToEnd();
        field.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        EXPECT_EQ(field.getText(), text) << unfocus;
    }
}

// Simple LED -----------------------------------------------------------------------------------------------------

TEST(Leds, AreADiscInTheMiddleThatDarkensTowardsTheLowerRight)
{
    // The shine is made invisible in both lamps so that the sampled pixels show the body colour
    // alone.
    Rig rig(R"(LED=flat pseudo_3D=0 shine_clr="invisible"
LED=domed shine_clr="invisible")");
    const auto on = colour_named("led_on_clr");

    auto& flat = rig.get<SimpleLed>("flat");
    flat.setBounds(0, 0, 30, 20);
    const auto image = render(flat);
    // The disc is two pixels smaller than the shorter side: 20 - 2 = 18, centred at x = (30 - 18)
    // / 2 = 6 and y = 1.
    EXPECT_EQ(test::painted_bounds(image), juce::Rectangle(6, 1, 18, 18));
    // One point at the upper left and one at the lower right: without the 3D look both have the
    // same colour.
    EXPECT_TRUE(is_near(image.getPixelAt(10, 6), on));
    EXPECT_TRUE(is_near(image.getPixelAt(19, 14), on));

    auto& domed = rig.get<SimpleLed>("domed");
    domed.setBounds(0, 0, 180, 180);
    const auto dark = on.darker(0.8f);
    // `darker(0.8f)` divides each colour channel by 1.8, which is the same as multiplying by 5 /
    // 9.
    EXPECT_EQ(dark.getRed(), static_cast<juce::uint8>(on.getRed() * 5 / 9));
    const auto dome = render(domed);
    // The shading runs along the diagonal of the 180 pixel square. The point (40, 40) lies 40 /
    // 180 = 0.22 of the way to the dark end, and (140, 140) lies 0.78 of the way.
    EXPECT_TRUE(is_near(dome.getPixelAt(40, 40), on.interpolatedWith(dark, 0.22f), 4));
    EXPECT_TRUE(is_near(dome.getPixelAt(140, 140), on.interpolatedWith(dark, 0.78f), 4));
}

// ATV slider -----------------------------------------------------------------------------------------------------

/// The product's pie is invisible. A colour is looked up when its widget is made, so this comes first.
ATVSlider& build_with_visible_pie(Rig& rig)
{
    static constexpr char line[] = "atv_pie_clr = shade9\n";
    // The size leaves out the terminating zero, and the stream reads the text in place without a
    // copy, which works because the array is static.
    juce::MemoryInputStream stream(line, sizeof(line) - 1, false);
    ColourRegistry::instance().parse(stream);

    rig.build(R"(ATVSlider=atv sync_to="depth")");
    return rig.get<ATVSlider>("atv");
}

// `atv` is initialised by building into `rig`, so `rig` must be declared before it.
struct Atv : testing::Test
{
    Atv()
    {
        atv.setBounds(0, 0, 100, 100);
        atv.setValue(0.0);
    }

    // The colour registry is one shared instance. Reading the embedded file again puts the
    // product's colours back, so that later tests do not see the visible pie.
    ~Atv() override { ColourRegistry::instance().parse_embedded_file(); }

    // Returns 1 or 0 for a single sample, taken 30 pixels from the centre of the 100 x 100
    // control, between the dot in the middle and the ring at the edge.
    [[nodiscard]] int pie_pixels_at(float degrees) const
    {
        const auto image = render(atv);
        const auto at = from_centre({ 50, 50 }, degrees, 30.0f);
        return is_near(image.getPixelAt(at.x, at.y), colour_named("atv_pie_clr")) ? 1 : 0;
    }

    Receiver listener;
    Rig rig;
    ATVSlider& atv = build_with_visible_pie(rig);
};

TEST_F(Atv, ShowsTheDepthAsAPieSliceClockwiseForPositiveDepths)
{
    // The samples fit a slice that starts at the top and spans 180 degrees per unit of depth. A
    // depth of 0.5 ends at 90, so 45 is inside and 100 outside; -0.25 ends at -45, so -22 is
    // inside and -50 outside; 1 still covers 170.
    const std::tuple<double, float, int> cases[] = {
        { 0.0, 45.0f, 0 },    { 0.5, 45.0f, 1 },    { 0.5, 100.0f, 0 },  { 0.5, -45.0f, 0 },
        { -0.25, -22.0f, 1 }, { -0.25, -50.0f, 0 }, { -0.25, 22.0f, 0 }, { 1.0, 170.0f, 1 },
    };
    for (const auto& [depth, degrees, pie] : cases)
    {
        atv.setValue(depth);
        EXPECT_EQ(pie_pixels_at(degrees), pie) << depth << " at " << degrees;
    }

    atv.setValue(0.0);
    const auto image = render(atv);
    EXPECT_TRUE(is_near(image.getPixelAt(50, 50), colour_named("atv_zero_clr"))) << "the dot";
    EXPECT_TRUE(is_near(image.getPixelAt(50, 98), colour_named("atv_zero_clr"))) << "the ring touches the edge";
}

TEST_F(Atv, ADisabledControlHasNoPieAndTheDisabledColour)
{
    atv.setValue(0.5);
    // Setting the property has to disable the component as well; the depth stays at 0.5, so the
    // missing pie is due to the disabled state alone.
    atv._is_enabled.set(false);
    EXPECT_FALSE(atv.isEnabled());
    EXPECT_EQ(pie_pixels_at(45.0f), 0);
    EXPECT_TRUE(is_near(render(atv).getPixelAt(50, 50), colour_named("atv_disabled_clr")));
}

TEST_F(Atv, ADoubleClickResetsTheDepthAndIsReportedEvenAtZero)
{
    int double_clicks = 0;
    atv.on_double_click.connect(&listener, [&] { ++double_clicks; });

    atv._value.set(0.3f);
    Mouse(atv).double_click();
    EXPECT_EQ(atv._value.get(), 0.0f);
    EXPECT_EQ(atv.getValue(), 0.0);
    EXPECT_EQ(double_clicks, 1);

    // The value is already 0 here, so the signal must come from the click itself and not from a
    // change of the value.
    Mouse(atv).double_click();
    EXPECT_EQ(double_clicks, 2);
}

TEST_F(Atv, AKeyStepIsAnUndoStepOfItsOwnAndAModifierOnlyNamesIt)
{
    auto& undo_manager = rig.params.undo_manager;
    auto& depth = *rig.params.param("depth");
    // Puts a step of its own into the history before the key is pressed. If the key step merged
    // with it, the undo below would go back past 0.5.
    depth.set_value_with_gesture(0.5f);
    rig.params.flush();

    atv.keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_NEAR(depth.float_value->get_value(), 0.51f, 1e-5f);
    rig.params.flush();
    EXPECT_EQ(undo_manager.getUndoDescription(), "ATV change mod_depth via keypress");

    undo_manager.undo();
    EXPECT_NEAR(depth.float_value->get_value(), 0.5f, 1e-5f) << "the step did not join the gesture before it";

    // With Shift held the key changes nothing. The result false tells the framework that the key
    // was not used, so it can go on to the parent component.
    EXPECT_FALSE(atv.keyPressed(juce::KeyPress(juce::KeyPress::upKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_NEAR(depth.float_value->get_value(), 0.5f, 1e-5f);
    EXPECT_FALSE(atv.keyPressed(juce::KeyPress('a')));
}

TEST_F(Atv, ADepthSetOnAnotherThreadMovesTheControlOnTheMessageThread)
{
    test::run_on_worker([this] { atv._value.set(0.4f); });
    // The new depth is already stored, but the slider moves only once the message loop runs.
    // Moving it on the worker would break the framework's rule that components are touched on the
    // message thread.
    EXPECT_EQ(atv.getValue(), 0.0) << "nothing touched the slider on the worker";

    test::pump_messages();
    EXPECT_NEAR(atv.getValue(), 0.4, 1e-6);
}

// Mod-source value -----------------------------------------------------------------------------------------------

struct FakeSource : IModSrc
{
    FakeSource() : IModSrc("fake") {}

    [[nodiscard]] bool is_bipolar() const override { return bipolar; }
    [[nodiscard]] float get_value() const override { return value; }

    float value = 0.5f;
    bool bipolar = false;
};

// The missing source is decided before the style: without a source even the unknown "glow" stays
// blank, while with one it fills all 40 x 20 pixels with red.
TEST(ModSrcValues, PaintNothingWithoutASourceAndRedWithAnUnknownStyle)
{
    test::TestEditor editor;
    for (const auto* style : { "default", "diode", "glow" })
    {
        ModSrcValueWidget widget(editor);
        test::apply_params(widget, juce::String("style=") + juce::String(style).quoted());
        widget.setBounds(0, 0, 40, 20);
        widget.on_timer();
        EXPECT_TRUE(test::painted_bounds(render(widget)).isEmpty()) << style;
    }

    ModSrcValueWidget widget(editor, std::make_shared<FakeSource>());
    test::apply_params(widget, R"(style="glow")");
    widget.setBounds(0, 0, 40, 20);
    EXPECT_EQ(test::count_pixels(render(widget), juce::Colours::red), 40 * 20);
}

TEST(ModSrcValues, RepaintOnlyWhenTheReadingChanges)
{
    test::TestEditor editor;
    const auto source = std::make_shared<FakeSource>();
    ModSrcValueWidget widget(editor, source);
    test::apply_params(widget, R"(style="default")");
    widget.setBounds(0, 0, 100, 20);
    widget.setVisible(true);

    test::RepaintWatch repaints(widget);
    widget.on_timer();
    EXPECT_EQ(repaints.take(), 1) << "the first reading is always drawn";
    widget.on_timer();
    EXPECT_EQ(repaints.take(), 0);
    // The value stays at 0.5 and only the polarity changes, so a comparison of values alone would
    // miss this repaint.
    source->bipolar = true;
    widget.on_timer();
    EXPECT_EQ(repaints.take(), 1);
}

TEST(ModSrcValues, AnotherStyleTakesOverAtTheNextApplication)
{
    test::TestEditor editor;
    ModSrcValueWidget widget(editor, std::make_shared<FakeSource>());
    widget.setBounds(0, 0, 100, 20);
    test::apply_params(widget, R"(style="default")");
    widget.on_timer();
    // A reading of 0.5 fills half of the 100 pixels.
    EXPECT_EQ(test::painted_bounds(render(widget)), juce::Rectangle(0, 0, 50, 20)) << "a bar";

    test::apply_params(widget, R"(style="diode")");
    // The new style shows without another timer call. Its disc measures 20 - 2 = 18 and starts at
    // x = (100 - 18) / 2 = 41.
    EXPECT_EQ(test::painted_bounds(render(widget)), juce::Rectangle(41, 1, 18, 18)) << "a round light";
}

// Choice widget --------------------------------------------------------------------------------------------------

TEST(Choices, AFreshWidgetHasNothingToChooseAndSaysSo)
{
    Receiver listener;
    Rig rig("Choice=choice");
    auto& choice = rig.get<ChoiceWidget>("choice");
    choice.setBounds(0, 0, 120, 40);
    EXPECT_EQ(choice.get_display_text(), "???");
    EXPECT_EQ(test::count_pixels(render(choice), juce::Colours::red), 0) << "the default style paints it";

    int changes = 0;
    choice._on_choice_changed.connect(&listener, [&] { ++changes; });
    Mouse(choice).click();
    // With an empty list there is no next choice, so a click must not report a change either.
    EXPECT_EQ(changes, 0);
}

TEST(Choices, StepOnWithWrapAroundAlsoForScreenReaders)
{
    Rig rig(R"(Choice=choice sync_to="mode")");
    auto& choice = rig.get<ChoiceWidget>("choice");
    auto& mode = *rig.params.param("mode");
    choice.setBounds(0, 0, 120, 40);
    EXPECT_EQ(choice.get_display_text(), "SOFT");

    Mouse(choice).click();
    EXPECT_EQ(mode.get_choice_index(), 1);

    // Starts from the last of three choices, so that the press has to wrap from index 2 to 0. Both
    // widget and description follow the parameter, although it was changed from outside.
    mode.select_choice(2);
    choice.addToDesktop(0);
    auto* handler = choice.getAccessibilityHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getDescription(), "WILD");
    handler->getActions().invoke(juce::AccessibilityActionType::press);
    EXPECT_EQ(mode.get_choice_index(), 0);
    EXPECT_EQ(choice.get_display_text(), "SOFT");
}

TEST(Choices, ALocalListIsDroppedWhenTheWidgetIsBound)
{
    Receiver listener;
    Rig rig("Choice=choice");
    auto& choice = rig.get<ChoiceWidget>("choice");
    choice.set_choices({ "ONE" });
    choice.addToDesktop(0);
    int changes = 0;
    choice._on_choice_changed.connect(&listener, [&] { ++changes; });
    choice.getAccessibilityHandler()->getActions().invoke(juce::AccessibilityActionType::press);
    EXPECT_EQ(choice.get_current_index(), 0) << "one choice wraps onto itself";
    // The index goes from 0 back to 0, and the choice is reported all the same: the signal follows
    // the action, not a difference in the index.
    EXPECT_EQ(changes, 1);

    // The index is accepted without being clamped, and the text is empty instead of being read
    // from beyond the list.
    choice.set_current_index(5);
    EXPECT_EQ(choice.get_display_text(), "") << "an index beyond the list";

    // Binding replaces both the local list and its index: the three choices and the current one
    // now come from the parameter, and the 5 set above is forgotten.
    choice.sync(rig.params.param("mode"), &rig.params.undo_manager);
    EXPECT_EQ(choice.get_num_choices(), 3);
    EXPECT_EQ(choice.get_display_text(), "SOFT");
}

TEST(Choices, BoundToAParameterWithoutChoicesAClickDoesNothing)
{
    Rig rig(R"(Choice=choice sync_to="glitt")");
    auto& choice = rig.get<ChoiceWidget>("choice");
    choice.setBounds(0, 0, 120, 40);
    rig.params.param("glitt")->set_value_with_gesture(0.6f);
    choice.addToDesktop(0);

    Mouse(choice).click();
    choice.getAccessibilityHandler()->getActions().invoke(juce::AccessibilityActionType::press);
    // Stepping through a parameter without choices would overwrite its 0.6; neither the mouse nor
    // the accessibility action may do that.
    EXPECT_FLOAT_EQ(rig.params.value("glitt"), 0.6f);
    EXPECT_EQ(choice.get_display_text(), "");
    (void)render(choice);
}

TEST(Choices, AnUnknownStyleIsRedAndDeafAndAReplacedOneTakesItsParametersAlong)
{
    Rig rig(R"(Choice=choice style="arrow" border_thick=0.2)");
    auto& choice = rig.get<ChoiceWidget>("choice");
    choice.setBounds(0, 0, 120, 40);
    ASSERT_NE(choice.find_float_param("border_thick"), nullptr);

    test::apply_params(choice, R"(style="default")");
    // The parameter belongs to the "arrow" style, so its name must vanish with that style; a
    // leftover entry would refer to an object that is gone.
    EXPECT_EQ(choice.find_float_param("border_thick"), nullptr);

    // Two choices make the click below count: if the widget still reacted, the index would move
    // from 0 to 1.
    choice.set_choices({ "A", "B" });
    test::apply_params(choice, R"(style="dropdown")");
    EXPECT_EQ(render(choice).getPixelAt(60, 20), juce::Colours::red);
    Mouse(choice).click();
    EXPECT_EQ(choice.get_current_index(), 0);
}
} // namespace
} // namespace zelk
