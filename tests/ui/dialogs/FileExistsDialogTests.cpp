/*
 * Runs the dialog that asks what to do about a file that already exists, with the product's own
 * layout text and a real file on disk. `ask` shows the dialog and gathers the names handed to its
 * callback in `choices`, and `press` clicks a button by its id. The fixture builds the editor's
 * main kit before the dialog, which is given that kit.
 */
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/ui/dialogs/FileExistsDialog.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::Mouse;

struct FileExists : testing::Test
{
    FileExists()
    {
        warm.getParentDirectory().createDirectory();
        warm.replaceWithText("warm");
    }

    /// The editor's master layout, and the layout text that the product embeds.
    bool build_main_kit()
    {
        editor.kit.add("ogl_master", master);
        master.setBounds(0, 0, 800, 600);
        // The master layout is in the kit, with its size, before the layout text is read.
        reader.read_embedded_layout();
        return true;
    }
    juce::String text_of(const juce::String& id) { return dialog.kit.get_text_label(id)->text; }
    void press(const juce::String& id) { Mouse(*dialog.kit.get_component(id)).click(); }

    void ask(const juce::File& file)
    {
        dialog.show(file, [this](const juce::File& chosen) { choices.add(chosen.getFileName()); });
    }

    test::TestEditor editor;
    Layered_Layout master { editor };
    LayoutReader reader { editor, get_widget_types(), 0 };
    // A member only for its place in the order: its initialiser fills the kit after `reader`
    // exists and before `dialog` is built. That is why `build_main_kit` returns a value.
    bool main_kit_built = build_main_kit();
    FileExistsDialog dialog { editor, reader, editor.kit };
    juce::File warm = PluginSpec::get_user_presets_folder().getChildFile("PADS").getChildFile("WARM.vusk");
    juce::StringArray choices;
};
} // namespace

TEST_F(FileExists, NamesTheFileAndHandsOnTheChoice)
{
    const std::pair<const char*, const char*> cases[] = {
        { "versionize", "WARM (2).vusk" },
        { "overwrite", "WARM.vusk" },
        { "cancel", "" },
    };
    for (const auto& [button, chosen] : cases)
    {
        // Each round checks the joined list, so a choice from the round before must not remain.
        choices.clear();
        ask(warm);
        ASSERT_TRUE(dialog.is_shown()) << button;
        EXPECT_EQ(dialog.getBounds(), master.getLocalBounds());
        EXPECT_EQ(text_of("dir"), "...\\PADS\\");
        EXPECT_EQ(text_of("filename"), "WARM.vusk");

        press(button);
        EXPECT_EQ(choices.joinIntoString(","), chosen) << button;
        EXPECT_FALSE(dialog.is_shown()) << button;
    }
}

TEST_F(FileExists, AsksNothingWithoutAFileOrACallback)
{
    // A missing file, a folder, an empty path and a missing callback: each alone must keep the
    // dialog hidden.
    ask(warm.getSiblingFile("GONE.vusk"));
    ask(warm.getParentDirectory());
    ask({});
    dialog.show(warm, {});
    EXPECT_FALSE(dialog.is_shown());

    // A press on the dimmed area does nothing.
    ask(warm);
    // The point lies outside the panel, which starts at (200, 123).
    Mouse(dialog).move_to({ 5.0f, 5.0f }).click();
    EXPECT_TRUE(dialog.is_shown());
    dialog.close();
    // Closing a closed dialog must do no harm.
    dialog.close();
    EXPECT_FALSE(dialog.is_shown());
}

TEST_F(FileExists, ASecondQuestionReplacesTheFirst)
{
    const auto cold = warm.getSiblingFile("COLD.vusk");
    cold.replaceWithText("cold");
    dialog.show(warm, [this](const juce::File&) { choices.add("first"); });
    ask(cold);
    EXPECT_EQ(text_of("filename"), "COLD.vusk");
    press("overwrite");
    // The name stands alone: the callback of the first question was dropped without being called.
    EXPECT_EQ(choices.joinIntoString(","), "COLD.vusk");
}

TEST_F(FileExists, DrawsTheCentredPanelOverTheDimmedEditor)
{
    ask(warm);
    const auto panel = dialog.get_panel_bounds();
    // Centred in 800 by 600: (800 - 400) / 2 = 200 and (600 - 354) / 2 = 123.
    EXPECT_EQ(panel.toNearestInt(), juce::Rectangle<int>(200, 123, 400, 354));
    // Rounding to whole pixels above would hide a fractional height.
    EXPECT_NEAR(panel.getHeight(), 354.0f, 1e-3f);
    const auto image = test::render(dialog);
    EXPECT_TRUE(test::is_near(image.getPixelAt(5, 5), test::colour_named("trans_dark")));
    EXPECT_TRUE(test::is_near(image.getPixelAt(205, 130), test::colour_named("panel_back_clr")));
}

TEST_F(FileExists, ComesBackAfterTheKitIsRebuilt)
{
    for (const auto shown : { true, false })
    {
        if (shown)
            ask(warm);
        else
            dialog.close();
        // Adding the kit again rebuilds its entries, so an open dialog has to fill in its texts
        // anew, and a closed one must stay closed.
        reader.add(dialog.kit);
        EXPECT_EQ(dialog.is_shown(), shown);
        if (shown)
        {
            EXPECT_EQ(text_of("filename"), "WARM.vusk");
        }
    }
}
} // namespace zelk
