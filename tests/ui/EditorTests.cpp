/*
 * Opens the plugin's real editor through an `EditorRig` and checks its widgets, size, colours,
 * focus and lifetime. Settings are written before `open` where the opening itself is under test;
 * `tick` then lets the editor notice later changes, and `close` followed by `open` shows what the
 * processor remembers. The colour registry and the default look-and-feel are shared by the editors
 * of the process, so several tests check what one editor leaves to the next. Many expected sizes
 * are computed from the monitor that the test runs on.
 */
#include "plugin/ProductParams.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Pixels.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/rig/EditorRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/LookAndFeel.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelk
{
namespace
{
using namespace test;

TEST(Editor, BuildsTheMainPageWithEveryNamedWidgetAndBindsTheDials)
{
    // Made before the rig, so that errors logged while the processor and the editor are built
    // count too.
    const LogCapture log;
    EditorRig rig;
    auto& editor = rig.open();

    EXPECT_TRUE(editor.is_ready());
    EXPECT_FALSE(log.has_errors()) << log.text();

    for (const auto* id :
         { "ogl_master",     "main_rows",    "vusk_logo",    "peak_meter_out_L", "peak_meter_out_R", "panic",
           "zelk_logo",      "wet_lock",     "plugin_logo",  "version",          "patch_burger",     "patch_prev",
           "patch_next",     "patch_name",   "save_patch",   "tooltips_on",      "tooltips",         "user_message",
           "corner_resizer", "patch_random", "patch_layout", "fav_icon" })
        EXPECT_NE(editor.main_kit.get(id), nullptr) << id;
    // 61 entries in all. A widget added to or taken from the layout changes this sum, even when
    // the list of ids above still holds.
    EXPECT_EQ(editor.main_kit.get_all<Layoutable>().size(), 18u + 29u + 14u) << "the named widgets, layouts, widgets";

    juce::StringArray bound;
    for (const auto* slider : editor.main_kit.get_all<LabeledSlider>())
        if (slider->get_param() != nullptr)
            bound.add(slider->get_param()->get_id());
    // Sorted without regard to case, so the check does not hang on the order in which the kit
    // returns its sliders. Sliders without a parameter were skipped above.
    bound.sort(true);
    EXPECT_EQ(bound.joinIntoString(" "), "calm clouds color glitt shine size wet");
}

TEST(Editor, OpensAtTheScaleOfTheSettingsAndReopensAtItsLastHeight)
{
    EditorRig rig;
    // Must be stored before `open`, since the editor takes its first height from it.
    rig.processor->get_settings().setValue(SettingsKeys::DEFAULT_UI_SCALE, 0.7);

    auto& editor = rig.open();
    const int unscaled = PluginUi::get_unscaled_height(editor.getParentMonitorArea());
    // The same float product and truncation as the editor is held to: an unscaled height of 800
    // gives 560.
    EXPECT_EQ(editor.getHeight(), static_cast<int>(static_cast<float>(unscaled) * 0.7f));
    EXPECT_EQ(editor.getWidth(), editor.getHeight()) << "the layout's aspect ratio is 1";
    EXPECT_EQ(rig.get<OGL_Layout>("ogl_master").getBounds(), editor.getLocalBounds());

    editor.resize_with_fact(1.0f);
    EXPECT_EQ(editor.getHeight(), unscaled);
    // Picking a factor also writes it to the settings, replacing the 0.7 from above.
    EXPECT_NEAR(rig.processor->get_settings().getDoubleValue(SettingsKeys::DEFAULT_UI_SCALE), 1.0, 1e-6);

    editor.setSize(500, 500);
    EXPECT_EQ(rig.processor->last_ui_size, 500);
    EXPECT_EQ(editor.look_and_feel->base_font_height, 14.0f) << "500 / 40 is below the smallest font";

    // A new editor from the same processor takes up `last_ui_size`.
    EXPECT_EQ(rig.open().getHeight(), 500);
}

/// A host asks for the size before it makes the window to show the editor in: the editor has that size from the start.
TEST(Editor, HasTheSizeThatItOpensAtBeforeItHasAParent)
{
    EditorRig rig;
    const auto size_before_a_parent = [&rig]
    {
        // The size is read with no window or parent around the editor. The processor must hear of
        // the deletion before the pointer goes out of scope, or it would keep a pointer to a dead
        // editor.
        std::unique_ptr<juce::AudioProcessorEditor> editor(rig.processor->createEditorIfNeeded());
        const auto size = editor->getLocalBounds();
        rig.processor->editorBeingDeleted(editor.get());
        return size;
    };

    rig.processor->get_settings().setValue(SettingsKeys::DEFAULT_UI_SCALE, 0.7);
    const auto first = size_before_a_parent();
    auto& editor = rig.open();
    EXPECT_EQ(first, editor.getLocalBounds());
    const int unscaled = PluginUi::get_unscaled_height(editor.getParentMonitorArea());
    EXPECT_EQ(first.getHeight(), static_cast<int>(static_cast<float>(unscaled) * 0.7f));

    // Reopened, at the height that the user last gave it, however the scale was stored.
    editor.setSize(500, 500);
    // At an unscaled height of 800 the resize has stored 500 / 800 = 0.625, which would lead back
    // to 500 by itself. Storing 1.0, which would give 800, shows that the remembered height wins
    // over the scale.
    rig.processor->get_settings().setValue(SettingsKeys::DEFAULT_UI_SCALE, 1.0);
    rig.close();
    EXPECT_EQ(size_before_a_parent(), juce::Rectangle<int>(500, 500));
    EXPECT_EQ(rig.open().getLocalBounds(), juce::Rectangle<int>(500, 500));
}

TEST(Editor, PicksNoSizeThatLeavesAHostsWindowFrameOffTheMonitor)
{
    const struct
    {
        juce::Rectangle<float> size;
        juce::Rectangle<int> monitor, fitted;
    } cases[] = {
        { { 1040, 1040 }, { 0, 0, 1920, 1200 }, { 1040, 1040 } },
        { { 1040, 1040 }, { 0, 0, 1920, 1000 }, { 936, 936 } },    // less 64 pixels of title bar and host controls
        { { 2000, 1000 }, { 100, 0, 1280, 1024 }, { 1264, 632 } }, // less 16 pixels of borders, at the same ratio
        { { 6400, 6400 }, {}, { 6400, 6400 } },                    // no monitor, no limit
    };
    // The room is the monitor less 16 in width and 64 in height, and the tighter side sets the
    // scale. In the third case 1280 - 16 = 1264 is the limit, and half of it gives 632; the height
    // of 1024 - 64 = 960 would have allowed more. The first case fits within 1904 by 1136 and
    // stays as it is.
    for (const auto& [size, monitor, fitted] : cases)
        EXPECT_EQ(PluginUi::fit_beside_host_frame(size, monitor), fitted) << monitor.toString();

    // What the editor itself picks, from the menu and when it opens at a scale stored on a larger monitor.
    EditorRig rig;
    // Eight times an unscaled height of 800 would be 6400 pixels, so the fitting has to step in on
    // an ordinary monitor.
    rig.processor->get_settings().setValue(SettingsKeys::DEFAULT_UI_SCALE, 8.0);
    auto& editor = rig.open();
    const auto room = editor.getParentMonitorArea().withTrimmedRight(16).withTrimmedBottom(64);
    EXPECT_EQ(editor.getHeight(), room.getHeight());
    editor.resize_with_fact(1.3f);
    // 1040 is 1.3 times an unscaled height of 800; a monitor with less room than that caps it.
    EXPECT_EQ(editor.getHeight(), std::min(room.getHeight(), 1040));
}

TEST(Editor, StoresNoScaleFromASizeBeyondTheLimits)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& settings = rig.processor->get_settings();
    const int unscaled = PluginUi::get_unscaled_height(editor.getParentMonitorArea());

    // A size within the limits comes first, so that there is a known scale and height for the
    // rejected sizes to leave alone.
    editor.setSize(unscaled / 2, unscaled / 2);
    EXPECT_NEAR(settings.getDoubleValue(SettingsKeys::DEFAULT_UI_SCALE), 0.5, 1e-3);

    // Nor does the instance remember such a size for its next editor.
    for (const int side : { 1, unscaled / 5, unscaled * 9 })
    {
        editor.setSize(side, side);
        EXPECT_NEAR(settings.getDoubleValue(SettingsKeys::DEFAULT_UI_SCALE), 0.5, 1e-3) << side;
        EXPECT_EQ(rig.processor->last_ui_size, unscaled / 2) << side;
    }
}

TEST(Editor, AnEmptyMonitorAreaStillGivesAnEditorOfSize)
{
    // An empty area must not lead to a height of zero. The other two rows show the rule and its
    // cap: 900 gives four fifths, 720, while 1200 gives 800 and not 960.
    EXPECT_EQ(PluginUi::get_unscaled_height({}), 800);
    EXPECT_EQ(PluginUi::get_unscaled_height({ 0, 0, 1920, 900 }), 720);
    EXPECT_EQ(PluginUi::get_unscaled_height({ 0, 0, 1920, 1200 }), 800);
}

TEST(Editor, ItsLimitsRunFromTheSmallestScaleToTwiceTheMonitor)
{
    EditorRig rig;
    auto& editor = rig.open();
    const auto monitor = editor.getParentMonitorArea();
    // An unscaled height of 800 gives 200. The width has the same minimum because the layout is
    // square.
    const int smallest = static_cast<int>(static_cast<float>(PluginUi::get_unscaled_height(monitor)) * 0.25f);

    const auto* constrainer = editor.getConstrainer();
    // Ends the test here if there is no constrainer, since the lines below dereference it.
    ASSERT_NE(constrainer, nullptr);
    EXPECT_EQ(constrainer->getMinimumWidth(), smallest) << "at the layout's aspect ratio of 1";
    EXPECT_EQ(constrainer->getMinimumHeight(), smallest);
    EXPECT_EQ(constrainer->getMaximumWidth(), 2 * monitor.getWidth());
    EXPECT_EQ(constrainer->getMaximumHeight(), 2 * monitor.getHeight() - 24);
    EXPECT_EQ(constrainer->getFixedAspectRatio(), 1.0);
}

TEST(Editor, FollowsTheHighContrastSettingAndLeavesTheRegistryAsItFoundIt)
{
    const LogCapture log;
    EditorRig rig;
    auto& settings = rig.processor->get_settings();
    auto& editor = rig.open();

    settings.setValue(SettingsKeys::HIGH_CONTRAST_MODE, true);
    rig.tick();
    // The second tick finds the setting unchanged; the count of 1 below shows that the switch is
    // not made again.
    rig.tick();
    EXPECT_TRUE(editor.high_contrast);
    EXPECT_TRUE(ColourRegistry::instance().high_contrast);
    EXPECT_EQ(log.count("Change colour registry to high contrast mode=on"), 1);
    EXPECT_EQ(editor.getHeight(), rig.processor->last_ui_size) << "the switch sizes the editor again";

    // Switched off while no editor is open: the next editor must switch the shared registry back.
    rig.close();
    // The registry outlives the editor and still has high contrast on, so the next editor has to
    // compare the setting with the registry and not only with its own fresh state.
    settings.setValue(SettingsKeys::HIGH_CONTRAST_MODE, false);
    rig.open();
    rig.tick();
    EXPECT_FALSE(ColourRegistry::instance().high_contrast);
    EXPECT_EQ(log.count("Change colour registry to high contrast mode=off"), 1);
}

TEST(Editor, TellsOfItsShowingOnceEachWay)
{
    EditorRig rig;
    auto& editor = rig.open();
    int changes = 0;
    // Counts the signals themselves, while `is_showing` in the helper below gives the state that
    // they should have led to.
    editor._on_showing_changed.connect(&editor, [&changes] { ++changes; });

    const auto ticks_showing = [&](bool visible)
    {
        editor.setVisible(visible);
        for (int tick = 0; tick < 3; ++tick)
            rig.tick();
        return editor.is_showing();
    };
    EXPECT_TRUE(ticks_showing(true));
    // Opening may already have told of a change, so the count starts again from a state known to
    // be showing.
    changes = 0;
    EXPECT_FALSE(ticks_showing(false));
    EXPECT_EQ(changes, 1) << "once, not on every tick";
    EXPECT_TRUE(ticks_showing(true));
    EXPECT_EQ(changes, 2);
}

TEST(Editor, TwoEditorsShareOneLookAndFeelUntilTheLastCloses)
{
    EditorRig first, second;
    // Kept for comparing addresses only; it is not dereferenced, as the object may be gone after
    // the last close.
    auto* shared = first.open().look_and_feel;
    EXPECT_EQ(second.open().look_and_feel, shared);
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), shared);

    first.close();
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), shared);
    second.close();
    // Asks for the type instead of comparing with `shared`: after the last close the default must
    // be none of the plugin's own kind.
    EXPECT_EQ(dynamic_cast<LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

/// The look-and-feel takes its colours when it is made, so the first editor of a process must fill the registry first.
TEST(Editor, TheFirstEditorsLookAndFeelTakesItsColoursFromTheColourFile)
{
    // Drops the colours that an earlier test may have loaded; with them in place the checks below
    // would pass even if the editor filled the registry too late.
    ColourRegistry::instance().clear();
    EditorRig rig;
    auto& look = *rig.open().look_and_feel;

    const auto& scheme = look.getCurrentColourScheme();
    EXPECT_EQ(scheme.getUIColour(LookAndFeel::ColourScheme::widgetBackground), colour_named("panel_back_clr"));
    EXPECT_EQ(scheme.getUIColour(LookAndFeel::ColourScheme::outline), colour_named("shade5"));

    // The pixel in the middle of the 8 by 8 image keeps clear of a border drawn along the edge.
    const auto menu = render(8, 8, [&](juce::Graphics& g) { look.drawPopupMenuBackground(g, 8, 8); });
    EXPECT_EQ(menu.getPixelAt(4, 4), colour_named("popup_back_clr"));
}

TEST(Editor, CountsItselfAmongTheProcessorsOpenEditorsAndAnswersNoKey)
{
    EditorRig rig;
    auto& editor = rig.open();
    EXPECT_EQ(rig.processor->get_num_open_editors().load(), 1);
    // An integer division: a height of 800 gives 26.
    EXPECT_EQ(editor.get_menu_item_height(), editor.getHeight() / 30);
    // False means that the key was not used, which leaves it to the host.
    EXPECT_FALSE(editor.keyPressed(juce::KeyPress('a')));
    rig.close();
    EXPECT_EQ(rig.processor->get_num_open_editors().load(), 0);
}
/// Presses and releases the left button over the component's centre, through its window, as the system's pointer does.
void click_through_window(juce::Component& target)
{
    auto* window = target.getPeer();
    // Leaves only this helper when it fails; the calling test goes on.
    ASSERT_NE(window, nullptr);
    // The window expects a position relative to its own component, not to the target.
    const auto at = window->getComponent().getLocalPoint(&target, target.getLocalBounds().getCentre()).toFloat();
    const auto now = juce::Time::currentTimeMillis();
    // The window tells press from release by the buttons held: the left one first, then none. The
    // release comes a millisecond later, so the two events stay in order.
    for (const auto& [buttons, time] : { std::pair { juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), now },
                                         std::pair { juce::ModifierKeys(), now + 1 } })
        window->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 time);
}

TEST(Editor, AClickOnADialOrBesideTheWidgetsLeavesTheKeyboardFocusToTheHostWhileTabStillReachesTheDials)
{
    EditorRig rig;
    auto& editor = rig.open();
    const auto dials = editor.main_kit.get_all<LabeledSlider>();
    // Without a dial the loops below would check nothing and the test would pass.
    ASSERT_FALSE(dials.empty());

    for (auto* dial : dials)
    {
        click_through_window(*dial);
        // The argument includes the children, so focus taken by a part inside the dial or
        // elsewhere in the editor counts as well.
        EXPECT_FALSE(editor.hasKeyboardFocus(true)) << dial->getTitle();
    }
    click_through_window(rig.get("ogl_master"));
    EXPECT_FALSE(editor.hasKeyboardFocus(true)) << "beside the widgets";

    const auto reachable = editor.createKeyboardFocusTraverser()->getAllComponents(&editor);
    // The part that takes the focus may be a child of the dial, so either of them in the
    // traverser's list will do.
    for (auto* dial : dials)
        EXPECT_TRUE(std::any_of(reachable.begin(), reachable.end(),
                                [dial](const juce::Component* c) { return c == dial || dial->isParentOf(c); }))
            << dial->getTitle();
}

TEST(Editor, WaitsForItsRealSizeInsideProToolsAndMayCloseBeforeIt)
{
    // Set before the rig is made, so that the processor and the editor see this host from the
    // start.
    set_host("ProTools");
    EditorRig rig;
    std::unique_ptr<PluginUi> editor(dynamic_cast<PluginUi*>(rig.processor->createEditorIfNeeded()));
    editor->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    EXPECT_EQ(editor->unscaled_height, -1) << "the sizing is posted";

    // The processor forgets the editor before it is deleted. The posted sizing is then still in
    // the queue, and `pump_messages` runs the queue with the editor gone: the message must not
    // touch it.
    rig.processor->editorBeingDeleted(editor.get());
    editor.reset(); // before the posted sizing runs
    pump_messages();

    auto& reopened = rig.open();
    EXPECT_NE(reopened.getHeight(), 0);
}

/// A widget without its style, or a colour that the colour file lacks, paints pure red.
TEST(Editor, PaintsNoRedAtAnySizeOrContrast)
{
    EditorRig rig;
    auto& settings = rig.processor->get_settings();
    // When the variable names a folder, each snapshot is also saved there, for instance as
    // editor_800_hc.png; when it is unset, no file is written.
    const auto folder = juce::SystemStats::getEnvironmentVariable("ZELK_SCREENSHOT_DIR", {});
    settings.setValue(SettingsKeys::DISABLE_OPEN_GL, true); // a snapshot cannot read what OpenGL draws

    for (const bool high_contrast : { false, true })
    {
        settings.setValue(SettingsKeys::HIGH_CONTRAST_MODE, high_contrast);
        auto& editor = rig.open();
        // The editor takes up the contrast setting on a tick, so the snapshots wait for one.
        rig.tick();
        for (const int height : { 560, 800, 1600 })
        {
            editor.setSize(height, height);
            const auto image = editor.createComponentSnapshot(editor.getLocalBounds());
            // Allows fewer red pixels than one row holds: at 800 that is at most 799 of 640,000,
            // while a widget painted red would cover far more.
            EXPECT_LT(count_pixels(image, juce::Colours::red, 8), height)
                << height << " high contrast " << high_contrast;
            if (folder.isNotEmpty())
                save_png(image, juce::File(folder).getChildFile("editor_" + juce::String(height)
                                                                + (high_contrast ? "_hc" : "") + ".png"));
        }
    }
}
} // namespace
} // namespace zelk
