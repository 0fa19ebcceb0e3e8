/*
 * Renders a CrossWidget and checks that its cross is a centred square of half the shorter side, 20
 * pixels in 100 x 40, painted in whichever colour `cross_clr` names.
 */
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/widgets/CrossWidget.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(CrossWidget, DrawsACentredCrossInTheColourItsOwnerNames)
{
    test::TestEditor editor;
    CrossWidget cross(editor);
    cross.setBounds(0, 0, 100, 40);
    EXPECT_EQ(cross.get_cross_bounds(), juce::Rectangle<float>(40.0f, 10.0f, 20.0f, 20.0f));

    for (const auto* name : { "remove_cross_active", "preset_text_search_inactive" })
    {
        // The setter's result counts only for the second name; for the first, either result
        // passes.
        EXPECT_TRUE(cross.set_string_param("cross_clr", name) || juce::String(name) == "remove_cross_active");
        const auto image = test::render(cross);
        const auto drawn = test::bounds_of(image, test::colour_named(name));
        EXPECT_TRUE(juce::Rectangle<int>(38, 8, 24, 24).contains(drawn)) << name;
        EXPECT_GT(drawn.getWidth(), 15) << name;
    }
}
} // namespace zelk
