/*
 * Opens the product's editor, sets and reads a parameter by id through the connector of its first
 * Uix, and checks that no section preset folder appears on disk.
 */
#include "tests/support/Messages.h"
#include "tests/ui/rig/EditorRig.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/presets/SectionHelper.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/ui/Uix.h"
#include "zelk_lib/uix/UixBase.h"
#include "zelk_lib/uix/UixParamOps.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
TEST(ProductConnectors, ReachParametersByIdAndMakeNoSectionPresetsOfTheirOwn)
{
    {
        // The scope closes the editor before the folder is looked for, so a folder made during
        // teardown would be found too.
        EditorRig rig;
        auto& editor = rig.open();
        auto* connector = dynamic_cast<UixBase*>(editor.uixes->get_all().front().get());
        ASSERT_NE(connector, nullptr);
        ASSERT_NE(connector->params, nullptr);

        connector->params->set_param_value01("glitt", 0.25f);
        EXPECT_FLOAT_EQ(connector->params->get_param("glitt")->float_value->get_value01(), 0.25f);
        // 0.25 already counts as off, not just 0.
        EXPECT_TRUE(connector->params->is_param_off("glitt"));
        EXPECT_FALSE(connector->params->is_param_on("no_such_param"));
        pump_messages();
    }
    EXPECT_FALSE(PluginSpec::get_user_folder().getChildFile("SECTION_PRESETS").exists());
}
} // namespace
} // namespace zelk::test
