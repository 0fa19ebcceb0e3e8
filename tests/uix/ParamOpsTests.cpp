/*
 * Drives a UixParamOps over a small built editor: clicks on labels, menu choices and direct sets
 * go in, and the parameter values, label texts and log lines that come out are checked. Each test
 * gets its own fixture, whose constructor builds the widgets and then syncs them to the registry.
 * The connector works on that same editor and registry, so a change made through one is seen
 * through the other.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Mouse.h"
#include "tests/support/ParamRig.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/params/LfoFreq.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/Syncable.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"
#include "zelk_lib/uix/UixParamOps.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
/// The least connector: its kit is the editor's.
struct Connector : UixParamOps
{
    // The null last argument is the place of the SectionHelper, so section actions have no presets
    // to work on here. The kit is bound only after the base is constructed.
    explicit Connector(TestEditor& test_editor, ParamRig& params)
        : UixParamOps(test_editor, params.registry, params.undo_manager, nullptr),
          kit(test_editor.kit)
    {
    }

    UiKit& get_uikit() override { return kit; }

    UiKit& kit;
};

/// Runs the action of the menu's item with that text.
void choose(const juce::PopupMenu& menu, const juce::String& text)
{
    // Only the top level of the menu is searched, and the first match ends the search. An item
    // without an action would throw std::bad_function_call.
    for (juce::PopupMenu::MenuItemIterator items(menu); items.next();)
        if (items.getItem().text == text)
            return items.getItem().action();
    // FAIL returns from this function alone; the test that called it goes on.
    FAIL() << "no item " << text;
}

struct ParamOps : testing::Test
{
    // Runs once all members exist, so the sync at the end finds both the built widgets and the
    // registered parameters.
    ParamOps()
    {
        editor.build(R"(Label=mode_label text="MODE"
Label=lamp text="LAMP"
Slider=rate style="dial" sync_to="rate")",
                     get_widget_types());
        sync_all_syncables(editor.kit, {}, params.registry);
    }

    // The normalised value: the three choices of "mode" lie at 0, 0.5 and 1.
    [[nodiscard]] float value01(const juce::String& id) const { return params.param(id)->float_value->get_value01(); }

    // The connector is built from the editor and the parameters, so both are declared before it
    // and destroyed after it.
    TestEditor editor;
    // The third argument of a range is its step: "sync" can only be 0 or 1, while "rate" has no
    // step.
    ParamRig params { ParamBuilder("mode", "MODE", "Mode").choices({ "A", "B", "C" }),
                      ParamBuilder("sync", "SYNC", "Sync").range(0.0f, 1.0f, 1.0f),
                      ParamBuilder("rate", "RATE", "Rate").range(0.0f, 10.0f),
                      ParamBuilder("division", "DIV", "Division").choices({ "1/8", "1/4", "1/2" }) };
    Connector connector { editor, params };
};

TEST_F(ParamOps, ASwitchLabelStepsOnAndWrapsAround)
{
    connector.connect_switch_label("mode_label", "mode");
    auto& label = editor.get<TextLabel>("mode_label");

    Mouse(label).click();
    EXPECT_EQ(value01("mode"), 0.5f);
    // Choice 2 is the last of three, so the next click has to wrap to 0.
    params.param("mode")->select_choice(2);
    Mouse(label).click();
    EXPECT_EQ(value01("mode"), 0.0f);

    // A parameter without steps has none to go to.
    connector.connect_switch_label("lamp", "rate");
    connector.set_param_value("rate", 4.0f);
    Mouse(editor.get<TextLabel>("lamp")).click();
    EXPECT_FLOAT_EQ(params.value("rate"), 4.0f);
}

TEST_F(ParamOps, ValuesAreClampedAndUnknownIdsReportedOnceForEachPlace)
{
    connector.set_param_value01("rate", 1.7f);
    EXPECT_EQ(value01("rate"), 1.0f);
    connector.set_param_value01("rate", -0.2f);
    EXPECT_EQ(value01("rate"), 0.0f);
    connector.set_param_value("rate", 2.5f);
    EXPECT_FLOAT_EQ(params.value("rate"), 2.5f);

    // With three choices "on" is one step up from the bottom, 1 / (3 - 1) = 0.5, and not the top
    // of the range.
    connector.set_param_on("mode");
    EXPECT_EQ(value01("mode"), 0.5f) << "the second step";
    connector.set_param_on("sync");
    EXPECT_TRUE(connector.is_param_on("sync"));

    // Capture starts here so that only the unknown ids below are counted.
    const LogCapture log;
    // Two passes over two calls ask four times, yet two reports are expected: one for each calling
    // place. An unknown id reads as off.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(connector.is_param_on("nothing"));
        EXPECT_TRUE(connector.is_param_off("nothing"));
    }
    EXPECT_EQ(log.count("ASSERT FAILED at UixParamOps.cpp :"), 2);
    EXPECT_EQ(log.count(" nothing"), 2);
    // Asked after the counts, so that nothing it may log can change them.
    EXPECT_EQ(connector.get_param("nothing"), nullptr);
}

TEST_F(ParamOps, AWidgetIsBlockedWhileItsSwitchIsOffAndAPressSwitchesOthersOn)
{
    // Connecting applies the present state at once: "sync" starts off, so the lamp is blocked
    // before anything changes.
    connector.connect_on_off("sync", "lamp");
    auto& lamp = editor.get<TextLabel>("lamp");
    EXPECT_TRUE(lamp.is_blocked());
    connector.set_param_on("sync");
    EXPECT_FALSE(lamp.is_blocked());

    // Off again, so that only the press can turn it on. The label is not connected as a switch
    // here, so the step of "mode" comes from auto_param_on as well.
    connector.set_param_value01("sync", 0.0f);
    connector.auto_param_on({ "mode_label" }, { "sync", "mode" });
    Mouse(editor.get<TextLabel>("mode_label")).click();
    EXPECT_TRUE(connector.is_param_on("sync"));
    EXPECT_EQ(value01("mode"), 0.5f);
}

TEST_F(ParamOps, MenusSetTheirValuesAsUndoSteps)
{
    // Three labels but two values: "C" has no partner and sets 0.
    auto menu = connector.make_slider_menu(params.param("rate"), { "A", "B", "C" }, { 1.0f, 2.0f });
    choose(menu, "B");
    EXPECT_FLOAT_EQ(params.value("rate"), 2.0f);
    choose(menu, "C");
    EXPECT_FLOAT_EQ(params.value("rate"), 0.0f) << "a label without a value";

    connector.set_param_on("sync");
    choose(connector.make_bpm_menu("", "division", "Tempo", [](int index) { return static_cast<float>(index); }),
           "1/2");
    EXPECT_EQ(params.param("division")->get_choice_index(), 2);
    EXPECT_TRUE(connector.is_param_on("sync")) << "no sync id, so no sync is touched";

    // The item at index 0 is chosen but the function returns 1, which shows that its result, and
    // not the item's position, picks the division. Naming a sync id also turns that parameter off.
    choose(connector.make_bpm_menu("sync", "division", "Tempo", [](int) { return 1.0f; }), "1/8");
    EXPECT_FALSE(connector.is_param_on("sync"));
    EXPECT_EQ(params.param("division")->get_choice_index(), 1);
}

TEST_F(ParamOps, ARateReadsAsItsDivisionWhileSyncedAndWithItsUnitOtherwise)
{
    const auto rate =
        std::make_shared<LfoFreq>(LfoFreq { params.param("rate"), params.param("sync"), 2, { "1/8", "1/4", "1/2" } });
    connector.set_param_value("rate", 2.5f);
    EXPECT_EQ(rate->get_text(), "2.50");

    connector.connect_lfo_rate(rate, "rate", " Hz");
    auto& slider = editor.get<LabeledSlider>("rate");
    EXPECT_EQ(slider.label.getText(), "2.50 Hz");

    // At the very top, 1.0 scaled by three divisions would give index 3, one past the end, so the
    // last name must hold. The unit is left out while synced.
    connector.set_param_on("sync");
    connector.set_param_value01("rate", 1.0f);
    EXPECT_EQ(rate->get_text(), "1/2") << "the top still names the last division";
    EXPECT_EQ(slider.label.getText(), "1/2");

    TextLabel display(editor);
    connector.connect_lfo_rate_show_always(rate, "rate");
    connector.set_param_value01("rate", 0.0f);
    // Set only after the move to 0, so the text must come from the move to 0.4, which falls in the
    // middle one of three divisions. Sync is still on.
    connector.value_display = &display;
    connector.set_param_value01("rate", 0.4f);
    EXPECT_EQ(display.getText(), "1/4");
}

TEST_F(ParamOps, SectionActionsWithoutSectionPresetsDoNothing)
{
    connector.next_section_preset("OSC1", {});
    connector.reset_section("OSC1");
    connector.show_section_popup("OSC1", editor.root);
    EXPECT_EQ(value01("mode"), 0.0f);
}
} // namespace
} // namespace zelk::test
