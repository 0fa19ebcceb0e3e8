/*
 * Builds labelled sliders from layout text, bound to the rig's parameters where `sync_to` names
 * one, and checks how slider and label act as one control. Binding supplies label text, title and
 * tooltip; the selection group decides the label's colour; the style id decides which settings
 * exist. Most tests build a dial, change it through layout parameters or direct calls, and read
 * the public `slider` and `label` back.
 */
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/layout/UiKit.h"
#include "zelk_lib/ui/styles/slider/Tz5SliderStyle.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"

namespace zelk
{
namespace
{
using test::apply_params;
using test::Mouse;

struct Dials : testing::Test
{
    // Fixes the size at 100 x 200, on which the expected heights rest. A test that builds again
    // goes on with the new dial and leaves the earlier reference alone.
    LabeledSlider& build(const juce::String& line, const juce::String& id = "dial")
    {
        rig.build(line);
        auto& dial = rig.get<LabeledSlider>(id);
        dial.setBounds(0, 0, 100, 200);
        return dial;
    }

    // Hands the click straight to the "slider" group instead of the dial, so the outcome depends
    // on whether the dial's slider belongs to that group.
    void select(LabeledSlider& dial) { rig.editor.get_selection_group("slider").mouseDown(Mouse(dial.slider).event()); }

    test::WidgetRig rig;
};

TEST_F(Dials, ShareTheirHeightWithTheLabelUnlessItIsHiddenExactly)
{
    // A label share of 0.3 takes 60 of the 200 pixels and leaves 140. The second case shows that
    // this is also the default share and that 0.99 does not hide the label; at exactly 1 the
    // slider gets the full height.
    const std::tuple<const char*, int, bool> cases[] = {
        { "label_h=0.3", 140, true },
        { "hide_label=0.99", 140, true },
        { "hide_label=1", 200, false },
    };
    for (const auto& [params, slider_height, shows_label] : cases)
    {
        auto& dial = build(juce::String("Slider=dial style=\"tz5\" ") + params);
        EXPECT_EQ(dial.slider.getHeight(), slider_height) << params;
        EXPECT_EQ(dial.label.isVisible(), shows_label) << params;
        if (shows_label)
        {
            EXPECT_EQ(dial.label.getBounds(), juce::Rectangle(0, 140, 100, 60)) << params;
        }
    }
}

TEST_F(Dials, TakeNameTitleAndHelpFromTheirParameterOnce)
{
    auto& dial = build(R"(Slider=dial style="tz5" name="Layout name")");
    EXPECT_EQ(dial.label.getText(), "Layout name");

    auto& unbound = build(R"(Slider=dial style="tz5")");
    EXPECT_EQ(unbound.label.getText(), "NOT SYNCED");

    auto& bound = build(R"(Slider=dial sync_to="glitt" style="tz5")");
    EXPECT_EQ(bound.label.getText(), "GLITT");
    EXPECT_EQ(bound.get_title(), "GLITT");
    EXPECT_EQ(bound.slider.getTitle(), "GLITT") << "screen readers name the slider";
    EXPECT_EQ(bound.slider.get_tooltip(), "How much glitter");
    EXPECT_FALSE(bound.label.isAccessible());

    bound.set_tooltip("Changed");
    // Binding again to the parameter already bound must not copy its help text once more, or a
    // tooltip set in the meantime would be lost.
    bound.sync(rig.params.param("glitt"), nullptr);
    EXPECT_EQ(bound.get_tooltip(), "Changed") << "the same parameter again changes nothing";

    auto& titled = build(R"(Slider=dial sync_to="glitt" style="tz5" title="Glitter amount")");
    EXPECT_EQ(titled.slider.getTitle(), "Glitter amount");

    EXPECT_EQ(find_labeled_slider(rig.editor.kit, *rig.params.param("glitt")), &titled);
    EXPECT_EQ(find_labeled_slider(rig.editor.kit, *rig.params.param("steps")), nullptr);
}

TEST_F(Dials, TellScreenReadersTheirRoleAndTheSliderItsValue)
{
    auto& dial = build(R"(Slider=dial sync_to="steps" style="tz5")");
    rig.value("steps").set_value(0.3f);

    // The framework makes handlers only for what lies in a window.
    rig.editor.root.addToDesktop(0);
    // A failed ASSERT returns from the test at once; the guard takes the root off the desktop on
    // that path too.
    const juce::ScopeGuard leave_desktop { [&] { rig.editor.root.removeFromDesktop(); } };

    auto* handler = dial.getAccessibilityHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getRole(), juce::AccessibilityRole::slider);
    // The outer dial has the slider role but no value and no press action. The value is offered by
    // the inner slider alone, as the text "3" and not as the 0.3 that was set.
    EXPECT_EQ(handler->getValueInterface(), nullptr);
    EXPECT_FALSE(handler->getActions().contains(juce::AccessibilityActionType::press));

    auto* slider_handler = dial.slider.getAccessibilityHandler();
    ASSERT_NE(slider_handler, nullptr);
    EXPECT_EQ(slider_handler->getRole(), juce::AccessibilityRole::slider);
    EXPECT_EQ(slider_handler->getTitle(), "STEPS");
    ASSERT_NE(slider_handler->getValueInterface(), nullptr);
    EXPECT_EQ(slider_handler->getValueInterface()->getCurrentValueAsString(), "3");
}

TEST_F(Dials, ColourTheirLabelByTheSelection)
{
    auto& dial = build(R"(Slider=dial sync_to="glitt" style="tz5" text_clr="shade5")");
    select(dial);
    EXPECT_TRUE(dial.slider.selected);
    EXPECT_EQ(dial.label.text_clr.name, "slider_selected_text");

    dial.resized();
    EXPECT_EQ(dial.label.text_clr.name, "shade5") << "a resize forgets the selected colour";
    EXPECT_TRUE(dial.slider.selected);

    select(dial);
    apply_params(dial, "ignore_sel=1");
    // Called directly, so that the label's choice of colour is tested apart from the group: with
    // `ignore_sel` set, even a selected dial gets the other colour.
    dial.on_selection_changed(true);
    EXPECT_EQ(dial.label.text_clr.name, "bar_slider_val");

    dial.set_blocked(true);
    // `ignore_sel` is switched off again so that only the blocked state can explain the ordinary
    // colour that follows.
    apply_params(dial, "ignore_sel=0");
    dial.on_selection_changed(true);
    EXPECT_EQ(dial.label.text_clr.name, "shade5") << "a blocked dial does not look selected";
}

TEST_F(Dials, OnlySelectableOnesAndThoseOfSelectableParametersJoinTheGroup)
{
    rig.build(R"(HL
    NonSelectableSlider=fixed style="tz5"
    Slider=dial sync_to="glitt" style="tz5")");
    auto& fixed = rig.get<LabeledSlider>("fixed");
    select(fixed);
    EXPECT_FALSE(fixed.slider.selected);

    test::ParamRig others { ParamBuilder("view", "VIEW", "View").in_selection_group(false) };
    auto& dial = rig.get<LabeledSlider>("dial");
    select(dial);
    // The dial is selected before it is bound to a parameter that stays out of the group. Binding
    // must therefore also undo the selection, or the group would keep pointing at a slider that
    // has left it.
    dial.sync(others.param("view"), nullptr);
    EXPECT_FALSE(dial.slider.selected);
    EXPECT_EQ(rig.editor.get_selection_group("slider").get_selected(), nullptr);
}

TEST_F(Dials, KeepTheirStyleWhileItsIdStaysAndTurnRedForAnUnknownOne)
{
    auto& dial = build(R"(Slider=dial style="tz5" knob_size=0.3)");
    const auto* style = dial.slider.get_style();

    apply_params(dial, R"(style="tz5")");
    apply_params(dial, R"(style="")");
    // Comparing the pointers shows that the style object itself survived, not just one with equal
    // settings. Ids are case-sensitive, so "Tz5" below is unknown and leaves no style at all.
    EXPECT_EQ(dial.slider.get_style(), style);
    EXPECT_FLOAT_EQ(dynamic_cast<const Tz5SliderStyle&>(*style).knob_size, 0.3f) << "with its settings";

    apply_params(dial, R"(style="Tz5")");
    EXPECT_EQ(dial.slider.get_style(), nullptr);
    EXPECT_EQ(dial.find_float_param("knob_size"), nullptr) << "the old style's names are gone with it";
}
} // namespace
} // namespace zelk
