/*
 * Pins down what define_product_params puts into a table, as the host and the registry then report
 * it. Two tests build a rig from that function, and the third runs it twice on a bare table. The
 * expected list is compared by length and order, so adding, renaming or reordering a parameter
 * means changing it too.
 */
#include "plugin/ProductParams.h"
#include "tests/support/ParamRig.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(ProductParams, TheHostSeesSevenDialsInTheOrderOfTheirIds)
{
    const test::ParamRig rig { &define_product_params };

    struct Expected
    {
        const char* id;
        const char* name;
        float default_value;
    };
    const Expected expected[] = {
        { "calm", "Calm", 0.0f },     { "clouds", "Clouds", 0.0f }, { "color", "Color", 21000.0f },
        { "glitt", "Glitter", 0.0f }, { "shine", "Shine", 0.0f },   { "size", "Space", 0.0f },
        { "wet", "Wet", 0.5f },
    };

    const auto& host_params = rig.processor.getParameters();
    // Stops the test on another count, because the loop uses the same index for both lists.
    ASSERT_EQ(host_params.size(), std::ssize(expected));
    for (int i = 0; i < host_params.size(); ++i)
    {
        const auto& host_param = dynamic_cast<juce::RangedAudioParameter&>(*host_params[i]);
        const auto& [id, name, default_value] = expected[i];
        EXPECT_EQ(host_param.paramID, id);
        EXPECT_EQ(host_param.name, name);
        // The host holds the default as a position, so it is converted to real units first.
        EXPECT_EQ(host_param.convertFrom0to1(host_param.getDefaultValue()), default_value) << id;
        EXPECT_TRUE(host_param.isAutomatable()) << id;
    }
    EXPECT_EQ(rig.registry.get_param_ids().joinIntoString(" "), "calm clouds color glitt shine size wet");
    EXPECT_EQ(rig.registry.get_param("amt"), nullptr);
    EXPECT_TRUE(rig.registry.get_sections().isEmpty());
}

TEST(ProductParams, ColourBendsItsRangeAroundSevenKilohertz)
{
    const test::ParamRig rig { &define_product_params };
    const auto& range = rig.param(ParamIds::color)->float_value->get_range();

    // The skew is ln 0.5 / ln((7000 - 2000) / (21000 - 2000)), about 0.51921.
    EXPECT_NEAR(range.skew, 0.51921f, 0.00001f);
    EXPECT_NEAR(range.convertFrom0to1(0.5f), 7000.0f, 0.1f);
    EXPECT_EQ(range.convertFrom0to1(0.0f), 2000.0f);
    EXPECT_EQ(range.convertFrom0to1(1.0f), 21000.0f);
    // Index 2 is "color", the third id in sorted order.
    EXPECT_EQ(rig.processor.getParameters()[2]->getText(0.5f, 10), "7000.00");
    EXPECT_EQ(rig.param(ParamIds::wet)->desc.help_text, "The amount of the VUSK effect.");
    EXPECT_EQ(rig.param(ParamIds::size)->desc.short_name, "SPACE");
}

TEST(ProductParams, ASecondDefinitionChangesNothing)
{
    ParamTable table;
    define_product_params(table);
    // Marks the first definition: a second one that replaced it would bring the original text
    // back.
    table.at(ParamIds::wet).help_text = "changed";
    define_product_params(table);

    EXPECT_EQ(table.size(), 7u);
    EXPECT_EQ(table.at(ParamIds::wet).help_text, "changed");
}
} // namespace zelk
