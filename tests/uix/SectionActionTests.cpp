/*
 * Saves, steps through, randomises and resets section presets through a UixParamOps that has a
 * real SectionHelper, and checks the product's parameters afterwards. Ids passed along with an
 * action name the parameters it must leave as they are.
 */
#include "tests/params/TinyProduct.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/presets/SectionHelper.h"
#include "zelk_lib/uix/UixParamOps.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
struct Connector : UixParamOps
{
    Connector(TestEditor& test_editor, TinyProduct& product, SectionHelper& sections)
        : UixParamOps(test_editor, product.registry, product.undo_manager, &sections),
          kit(test_editor.kit)
    {
    }

    UiKit& get_uikit() override { return kit; }

    UiKit& kit;
};

// The helper refers to the product and the model, and the connector to all but the model directly,
// so the order of declaration matters.
struct SectionActions : testing::Test
{
    TinyProduct product;
    ISectionModel model;
    SectionHelper sections {
        { product.state, product.registry, product.undo_manager, model }, nullptr, { "OSC", "FX" }, {}
    };
    TestEditor editor;
    Connector connector { editor, product, sections };
};

TEST_F(SectionActions, StepThroughThePresetsOfTheSectionAndWrapAround)
{
    // The presets are saved from OSC1 but stepped through on OSC2 below: both sections share the
    // presets of "OSC".
    for (const auto& [name, pitch] : { std::pair("HIGH", 12.0f), std::pair("LOW", -12.0f) })
    {
        product.param("osc1_pitch")->set_value_with_gesture(pitch);
        ASSERT_TRUE(sections.save_section("OSC1", name, [](const juce::String&) {}));
    }
    product.param("osc1_pitch")->set_value_with_gesture(0.0f);

    // There are two presets, so the third step wraps back to the first. The step back after it
    // wraps the other way, from HIGH to LOW.
    const float expected[] = { 12.0f, -12.0f, 12.0f };
    for (const float pitch : expected)
    {
        connector.next_section_preset("OSC2", {});
        EXPECT_EQ(product.value("osc2_pitch"), pitch);
    }
    connector.prev_section_preset("OSC2", {});
    EXPECT_EQ(product.value("osc2_pitch"), -12.0f);
    // 3 belongs to neither preset, so it can only survive by being on the kept list.
    product.param("osc2_pitch")->set_value_with_gesture(3.0f);
    connector.next_section_preset("OSC2", { "osc2_pitch" });
    EXPECT_EQ(product.value("osc2_pitch"), 3.0f);

    const LogCapture log;
    connector.next_section_preset("FX", {});
    EXPECT_EQ(log.count("Cant skip to next sub-preset for section FX as nothing has been found."), 1);
}

TEST_F(SectionActions, RandomiseAndResetOnlyTheSectionAndNotWhatIsKept)
{
    // The pitch is still at its initial value, which is also what the reset at the end must bring
    // back from 5.
    const float pitch = product.value("osc1_pitch"), other_shape = product.value("osc2_shape");
    connector.random_section_preset("OSC1", { "osc1_pitch" });
    EXPECT_EQ(product.value("osc1_pitch"), pitch);
    EXPECT_EQ(product.value("osc2_shape"), other_shape);
    // Flushed before the name of the undo step is read.
    product.flush();
    EXPECT_EQ(product.undo_manager.getUndoDescription(), "Randomize section parameters (OSC1)");

    product.param("osc1_pitch")->set_value_with_gesture(5.0f);
    connector.reset_section("OSC1", { "osc1_shape" });
    EXPECT_EQ(product.value("osc1_pitch"), pitch);
}

} // namespace
} // namespace zelk::test
