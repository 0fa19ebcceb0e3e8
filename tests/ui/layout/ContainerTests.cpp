/*
 * Checks how containers divide their area among children, how drop zones react to drags, which
 * member a selection group picks and in what order focus moves. The tests build small component
 * trees from layout text through a TestEditor, then call the drag, mouse or focus handlers
 * directly and look at bounds, callbacks and rendered pixels. The FileDrop tests share a fixture
 * with one red page below one drop zone, and tell from the rendered picture which of the two is
 * showing.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/layout/FileDropLayout.h"
#include "zelk_lib/ui/layout/SelectableLayout.h"

#include <gtest/gtest.h>

namespace zelk::test
{
using Bounds = juce::Rectangle<int>;

TEST(Containers, ShareTheirArea)
{
    // In VL and HL, plain sizes are shares, and a child without one counts as 1, so "" and "H=2"
    // split 300 into 100 and 200. separator_line_size is a percentage of the editor's height, even
    // in an HL: 1 gives 800 / 100 = 8 pixels. With n_separator_lines=2 a child keeps one gap
    // inside itself: (200 - 2 * 8) / 2 = 92, and the first gets 92 + 8 = 100.
    // frac_of_plugin_h=0.05 takes 0.05 * 800 = 40 before the sharing, and a fraction of 0 still
    // gives one pixel.
    const struct
    {
        const char* layout;
        // These are parameters alone; the loop turns each into an indented VL line below the
        // container.
        std::vector<const char*> children;
        // Margins in LL are fractions of the container and add up: A=0.1 V=0.1 B=0.1 takes 0.2 *
        // 300 = 60 off the top and 0.3 * 300 = 90 off the bottom, which leaves 150. Margins that
        // overlap give a width of 0, not a negative one. In FPL, X=-1 centres, (200 - 100) / 2 =
        // 50, and a child may reach past the edge, as 150 + 100 does.
        std::vector<Bounds> expected;
    } cases[] = {
        // Each layout is 200 by 300, in an editor of 400 by 800.
        { "VL", { "", "H=2" }, { { 0, 0, 200, 100 }, { 0, 100, 200, 200 } } },
        { "HL", { "", "W=2" }, { { 0, 0, 67, 300 }, { 67, 0, 133, 300 } } },
        { "VL separator_line_size=1", { "", "", "" }, { { 0, 0, 200, 95 }, { 0, 103, 200, 94 }, { 0, 205, 200, 95 } } },
        { "VL separator_line_size=0.01", { "H=1", "H=0" }, { { 0, 0, 200, 299 }, { 0, 300, 200, 0 } } },
        { "HL separator_line_size=1", { "n_separator_lines=2", "" }, { { 0, 0, 100, 300 }, { 108, 0, 92, 300 } } },
        { "VL separator_line_size=0.5",
          { "frac_of_plugin_h=0.05", "_frac_of_plugin_h=0.05", "" },
          { { 0, 0, 200, 40 }, { 0, 44, 200, 40 }, { 0, 88, 200, 214 } } },
        { "HL", { "frac_of_plugin_w=0", "" }, { { 0, 0, 1, 300 }, { 1, 0, 199, 300 } } },
        { "LL",
          { "L=0.1 S=0.05", "A=0.1 V=0.1 B=0.1", "L=0.7 R=0.7" },
          { { 30, 0, 160, 300 }, { 20, 60, 160, 150 }, { 140, 0, 0, 300 } } },
        { "FPL", { "X=-1 Y=0.5 W=0.5 H=0.25", "X=0.75 W=0.5" }, { { 50, 150, 100, 75 }, { 150, 0, 100, 300 } } },
        // Nothing to share
        { "VL", { "H=0", "H=0" }, { {}, {} } },
        { "VL", { "H=1", "H=-1" }, { {}, {} } },
        { "HL separator_line_size=25", { "frac_of_plugin_w=0.1", "" }, { {}, {} } },
        { "VL", { "H=1e99" }, { { 0, 0, 200, 0 } } },
    };
    for (const auto& [layout, children, expected] : cases)
    {
        juce::String text(layout);
        for (const auto* params : children)
            text << "\n    VL " << params;

        TestEditor editor;
        // The editor is sized before the container, because separators and plugin fractions are
        // measured against these 400 by 800 and not against the container's 200 by 300.
        editor.root.setSize(400, 800);
        editor.build(text);

        auto& container = *editor.root.getChildComponent(0);
        container.getChildComponent(0)->setVisible(false); // which must not cost it its share
        container.setSize(200, 300);

        std::vector<Bounds> bounds;
        for (const auto* child : container.getChildren())
            bounds.push_back(child->getBounds());
        EXPECT_EQ(bounds, expected) << text;

        // Shrinking a container that was laid out before shows that the children give up their old
        // bounds.
        container.setSize(0, 0);
        for (const auto* child : container.getChildren())
            EXPECT_TRUE(child->getBounds().isEmpty()) << text;
    }
}

class FileDrop : public testing::Test
{
protected:
    FileDrop()
    {
        editor.root.setSize(200, 100);
        editor.build("VFDL=drop text=\"DROP\" text_h=0.5 drop_zone_clr=\"shade0\"\n    VL=page back_clr=\"red\"");
        layout = &editor.get<FileDropLayout<V_Layout>>("drop");
    }

    // The corner pixel lies outside the centred text, so it is red while the page is uncovered and
    // shade0 under the zone.
    bool shows_page() { return is_near(render(*layout).getPixelAt(1, 1), colour_named("red")); }
    // Finds what is drawn in white: the zone's text, or whatever paint_drop_zone fills in its
    // place.
    Bounds text_bounds() { return bounds_of(render(*layout), juce::Colours::white, 100); }

    TestEditor editor;
    // Points at a component that the editor built, so it is not owned here, and a further build
    // would replace what it points to.
    FileDropLayout<V_Layout>* layout;
    const juce::StringArray preset { "a.vusk" }, other { "a.txt" };
};

TEST_F(FileDrop, ShowsTheZoneWhileWantedFilesHover)
{
    juce::StringArray dropped;
    layout->accepts_files = [&](auto& files) { return files == preset; };
    EXPECT_FALSE(layout->isInterestedInFileDrag(preset)) << "nobody would take the drop";
    layout->on_files_dropped = [&](auto& files) { dropped = files; };

    layout->fileDragEnter(other, 0, 0);
    EXPECT_TRUE(shows_page());

    layout->fileDragEnter(preset, 0, 0);
    EXPECT_FALSE(shows_page());
    EXPECT_TRUE(editor.file_drag_active);
    const auto default_text = text_bounds();
    EXPECT_NEAR(default_text.getCentreX(), 100, 4);
    layout->fileDragExit(preset);
    EXPECT_TRUE(shows_page());

    // Set after the first drag, so the next fileDragEnter has to ask for the text anew; "I" needs
    // less than half the width of "DROP".
    layout->drop_text_for_files = [](auto&) { return "I"; };
    layout->fileDragEnter(preset, 0, 0);
    EXPECT_LT(text_bounds().getWidth(), default_text.getWidth() / 2);
    // A drop ends the drag without a fileDragExit, so it must bring back the page and reset the
    // editor's flag itself.
    layout->filesDropped(preset, 0, 0);
    EXPECT_EQ(dropped, preset);
    EXPECT_TRUE(shows_page());
    EXPECT_FALSE(editor.file_drag_active);
}

TEST_F(FileDrop, ADragEndsEvenIfTheCallbacksHaveGone)
{
    const FileDropPartner::Item item({}, nullptr, {});
    layout->accepts_files = [](auto&) { return true; };
    layout->on_files_dropped = [](auto&) { FAIL(); };
    layout->fileDragEnter(preset, 0, 0);
    // Cleared in mid-drag: filesDropped has to check the callback before calling it, and still has
    // to take the zone away.
    layout->on_files_dropped = nullptr;
    layout->filesDropped(preset, 0, 0);
    EXPECT_TRUE(shows_page());

    layout->accepts_item = [](auto&) { return true; };
    layout->on_item_dropped = [](auto&) { FAIL(); };
    layout->itemDragEnter(item);
    // Here on_item_dropped stays set, and its FAIL() shows that itemDropped asks accepts_item
    // again instead of relying on the answer given when the drag entered.
    layout->accepts_item = nullptr;
    layout->itemDropped(item);
    EXPECT_TRUE(shows_page());
}

TEST_F(FileDrop, AnItemDragShowsThePartnersZoneToo)
{
    // This layout has no size and is not placed in the tree, so the zone that appears is its
    // partner's.
    FileDropLayout<H_Layout> target(editor);
    target.partner = layout;

    int drops = 0;
    // Both layouts count in the same variable, so a drop that was also passed on to the partner
    // would give 2.
    target.accepts_item = layout->accepts_item = [](auto&) { return true; };
    target.on_item_dropped = layout->on_item_dropped = [&](auto&) { ++drops; };
    // The callback sets no colour, yet its rectangle is found as white: the zone's text colour is
    // already chosen when it runs. It also replaces the text, or the bounds would be larger.
    layout->paint_drop_zone = [](juce::Graphics& g, auto&) { g.fillRect(5, 6, 7, 8); };

    const FileDropPartner::Item item({}, nullptr, {});
    target.itemDragEnter(item);
    EXPECT_EQ(text_bounds(), Bounds(5, 6, 7, 8));
    EXPECT_FALSE(editor.file_drag_active);
    target.itemDropped(item);
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(shows_page());
}

TEST_F(FileDrop, ARegionDraggedAsTextIsAFileInTheHostsThatSendOne)
{
    const char* region = "<VST-XML><region><filename>a.vusk</filename></region></VST-XML>";
    // The order matters: the capture has to exist before the first call, and that call has to come
    // before set_host, since the same text is unknown in one host and a file in the other.
    const LogCapture log;
    EXPECT_TRUE(files_from_text_drag(region).isEmpty());
    EXPECT_TRUE(log.contains("Unknown DnD: <VST-XML>"));

    set_host("Steinberg Nuendo");
    // Text without a usable file name gives a list holding one empty string here, which differs
    // from the empty list returned before the host was set.
    for (const auto* text : { "no xml", "<other/>", "<vst-xml/>", "<vst-xml><region/></vst-xml>" })
        EXPECT_EQ(files_from_text_drag(text), juce::StringArray("")) << text;

    juce::StringArray dropped;
    layout->accepts_files = [](auto&) { return true; };
    layout->on_files_dropped = [&](auto& files) { dropped = files; };
    layout->textDragEnter(region, 0, 0);
    EXPECT_FALSE(shows_page());
    layout->textDropped(region, 0, 0);
    EXPECT_EQ(dropped, preset);
}

TEST(Selection, FollowsPressesOnAttachedMembersOnly)
{
    TestEditor editor;
    editor.root.setSize(100, 60);
    editor.build("VL\n    SVL=first sel_clr=\"shade9\"\n        SVL=unattached\n    SHL=second");
    auto& first = editor.get<SelectableLayout<V_Layout>>("first");
    auto& second = editor.get<SelectableLayout<H_Layout>>("second");

    auto& group = editor.get_selection_group("slider");
    group.attach(first);
    group.attach(second);

    // The press lands on a layout that was not attached, so the selection goes to the attached one
    // around it.
    group.mouseDown(Mouse(editor.get("unattached").component()).event());
    EXPECT_EQ(group.get_selected(), &first);
    const auto marks = render(first);
    EXPECT_EQ(bounds_of(marks.getClippedImage({ 0, 0, 50, 15 }), juce::Colours::white), Bounds(0, 0, 6, 6));
    // As one of two equal rows, first is 100 by 30, and the clip above covers a quarter of it.
    // Each corner mark is an angle one pixel thick with arms of 6, so 6 + 6 - 1 = 11 pixels, times
    // four corners.
    EXPECT_EQ(count_pixels(marks, juce::Colours::white), 4 * 11);

    group.mouseDown(Mouse(second).event());
    EXPECT_TRUE(second.is_selected());
    EXPECT_TRUE(painted_bounds(render(first)).isEmpty());

    {
        // A group that ends while it has a selection must deselect that member, or first would
        // stay marked with no group left to clear it.
        SelectionGroup short_lived;
        short_lived.attach(first);
        short_lived.mouseDown(Mouse(first).event());
    }
    EXPECT_FALSE(first.is_selected());

    // The selection is still second at this point, so the group must let go of it when the built
    // components are cleared. Neither reference may be used after this.
    editor.kit.clear_built();
    EXPECT_EQ(group.get_selected(), nullptr);
}

TEST(Focus, FollowsTheLayoutTextAndStopsOnceAtAGroup)
{
    TestEditor editor;
    editor.build(R"(
FPL=page
    VL=c title="c" Y=0.9
    VL=hidden
        VL=a title="a"
    VL=disabled title="disabled"
        VL=b title="b"
    VL=group focus_group="Group"
        VL=inner title="inner"
    VL=hidden_group focus_group="Hidden"
)");
    const auto get = [&](const char* id) { return editor.kit.get(id); };
    get("hidden")->setVisible(false);
    get("hidden_group")->setVisible(false);
    get("disabled")->setEnabled(false);

    const auto traverser = get("page")->createFocusTraverser();
    // Order comes from the text, so c is first although Y=0.9 puts it low. Visibility and
    // enablement count for the component itself: hidden_group is left out, while a and b stay,
    // below a hidden and a disabled parent. The keyboard traverser below drops those two.
    const std::vector stops { get("c"), get("a"), get("b"), get("group") };
    EXPECT_EQ(traverser->getAllComponents(&editor.root), stops);
    const auto keys = get("page")->createKeyboardFocusTraverser();
    EXPECT_EQ(keys->getAllComponents(&editor.root), (std::vector { get("c"), get("group") })) << "only what it reaches";
    EXPECT_EQ(keys->getNextComponent(get("c")), get("group"));
    EXPECT_EQ(traverser->getNextComponent(get("group")), get("c"));
    EXPECT_EQ(traverser->getPreviousComponent(get("c")), get("group"));
    EXPECT_EQ(traverser->getPreviousComponent(get("b")), get("a"));
    // Within a group the search stays inside and wraps round, so inner, the sole stop there, is
    // its own neighbour.
    EXPECT_EQ(traverser->getNextComponent(get("inner")), get("inner"));
    EXPECT_EQ(traverser->getNextComponent(get("hidden")), nullptr);
    EXPECT_EQ(traverser->getDefaultComponent(get("group")), get("inner"));
    EXPECT_EQ(traverser->getDefaultComponent(nullptr), nullptr);
}
} // namespace zelk::test
