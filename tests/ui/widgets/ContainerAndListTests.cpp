/*
 * Tests widgets that arrange or list things: arc layouts, overlays, list boxes, the MPE keyboard
 * and the slider value display. Layouts and sliders are built from layout text through a
 * TestEditor, and the others are constructed directly. The MPE tests feed note events to the
 * widget and pump the message queue before they look, because markers change only then. The
 * display tests bind a slider to a parameter by building and then syncing, after which they read
 * the text.
 */
#include "tests/support/Messages.h"
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/widgets/ArcLayout.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/MPEWidget.h"
#include "zelk_lib/ui/widgets/NoteMarker.h"
#include "zelk_lib/ui/widgets/Overlay.h"
#include "zelk_lib/ui/widgets/SemiSimpleListBox.h"
#include "zelk_lib/ui/widgets/SliderValuesDisplayer.h"

namespace zelk
{
namespace
{
using test::Mouse;

// Arc layout and overlay -----------------------------------------------------------------------------------------

/// The bounds of the children of an arc of 100 by 50 pixels, with the weights given.
std::vector<juce::Rectangle<int>> arc_of(const juce::StringArray& weights)
{
    // Each weight adds an indented line, which makes the label a child of the arc: "1" and "2"
    // give two Label lines under ArcLayout=arc.
    juce::String lines = "ArcLayout=arc";
    for (const auto& weight : weights)
        lines << "\n    Label W=" << weight;

    test::TestEditor editor;
    editor.build(lines, get_widget_types());
    auto& arc = editor.get<ArcLayout>("arc");
    arc.setBounds(0, 0, 100, 50);

    // The bounds are copied because the editor and its widgets end with this function. Index i
    // belongs to weight i, as children without a share are still listed, with empty bounds.
    std::vector<juce::Rectangle<int>> bounds;
    for (const auto* child : arc.getChildren())
        bounds.push_back(child->getBounds());
    return bounds;
}

TEST(ArcLayouts, ShareTheWidthByWeightAndPlaceTheChildrenOnAFlatArc)
{
    // The centre lies 125 pixels down, 100 from the arc.
    EXPECT_EQ(arc_of({ "3" }), std::vector({ juce::Rectangle(5, 2, 90, 45) }));

    // The weights add up to 4, so the shares are 25, 50 and 25 pixels. A child fills nine tenths
    // of its share: 45 for the middle one, and 22.5 cut down to 22 at the ends.
    const auto three = arc_of({ "1", "2", "1" });
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[1], juce::Rectangle(27, 2, 45, 45)) << "half the width, at the top of the arc";
    EXPECT_EQ(three[0].getWidth(), 22);
    EXPECT_EQ(three[2].getWidth(), 22) << "the rest of the width";
    // The ends mirror each other around x = 50, so their centres add up to 100. The 2 allows for
    // coordinates cut down to whole pixels.
    EXPECT_NEAR(three[0].getCentreX() + three[2].getCentreX(), 100, 2);
    EXPECT_GT(three[0].getY(), three[1].getY()) << "the ends lie lower";
}

TEST(ArcLayouts, LeaveOutChildrenWithoutWeight)
{
    // A negative weight must count as none and not lower the sum: the middle child gets the same
    // bounds as a child on its own.
    const auto placed = arc_of({ "0", "1", "-2" });
    EXPECT_TRUE(placed[0].isEmpty());
    EXPECT_EQ(placed[1], juce::Rectangle(5, 2, 90, 45));
    EXPECT_TRUE(placed[2].isEmpty());

    // With no weight at all there is no sum to divide by, and every child has to end up empty.
    for (const auto& bounds : arc_of({ "0", "0" }))
        EXPECT_TRUE(bounds.isEmpty());
}

TEST(Overlays, LieAsABandOverTheirTargetUntilClicked)
{
    test::TestEditor editor;
    juce::Component target;
    target.setBounds(0, 0, 200, 100);

    // The fractions are the margins at the top and bottom. Of 100 pixels, 20 stay free above and
    // 30 below, which leaves a band of 50.
    Overlay band(editor, target, "shade1", 0.2f, 0.3f);
    band.open();
    EXPECT_EQ(band.getBounds(), juce::Rectangle(0, 20, 200, 50));
    EXPECT_EQ(test::render(band).getPixelAt(100, 25), test::colour_named("shade1"));

    // Here the top edge would lie at 70 and the bottom edge at 50. The band collapses to no height
    // at 50 instead of getting a negative one.
    Overlay crossed(editor, target, "shade1", 0.7f, 0.5f);
    crossed.open();
    EXPECT_EQ(crossed.getBounds(), juce::Rectangle(0, 50, 200, 0)) << "at the smaller of the two";

    Mouse(band).click();
    EXPECT_EQ(band.getParentComponent(), nullptr);
    EXPECT_EQ(crossed.getParentComponent(), &target);
}

// List boxes -----------------------------------------------------------------------------------------------------

struct Tags;

/// A row component that counts how many of its kind live.
struct Tag : juce::Component
{
    using Owner = Tags;

    // The counter is shared by all tags, so a test that checks it relies on earlier tests having
    // deleted theirs.
    Tag(EditorContext&, int first_row, Tags&) : row(first_row) { ++alive; }
    ~Tag() override { --alive; }

    int row;
    static inline int alive = 0;
};

struct Tags : SemiSimpleListBox<Tag>
{
    using SemiSimpleListBox::SemiSimpleListBox;
    [[nodiscard]] juce::ListBox& list() { return _list; }
};

TEST(ListBoxes, ShowOneRowMoreThanTheySay)
{
    // The row height is the height divided by rows + 1, and at least 1. 180 / 9 gives 20 and 180 /
    // 1 gives 180, while 5 / 9 and the negative results of -5 and -1.5 rows are raised to 1.
    const std::tuple<float, int, int> cases[] = {
        { 8.0f, 180, 20 }, { 0.0f, 180, 180 }, { 8.0f, 5, 1 }, { -5.0f, 180, 1 }, { -1.5f, 180, 1 },
    };
    for (const auto& [rows, height, row_height] : cases)
    {
        test::TestEditor editor;
        Tags tags(editor);
        // Set before the bounds, because the row height is worked out when the box gets its size.
        tags.n_rows = rows;
        tags.setBounds(0, 0, 100, height);
        EXPECT_EQ(tags.list().getRowHeight(), row_height) << rows << " rows in " << height;
    }
}

TEST(ListBoxes, ReportTheButtonFirstAndEveryClickLast)
{
    Receiver listener;
    test::TestEditor editor;
    SimpleListBox list(editor);
    juce::StringArray events;
    list._on_item_left_clicked.connect(&listener, [&](int row) { events.add("left " + juce::String(row)); });
    list._on_item_left_clicked_at.connect(&listener, [&](int row, int x)
                                          { events.add("at " + juce::String(row) + "," + juce::String(x)); });
    list._on_item_right_clicked.connect(&listener, [&](int row) { events.add("right " + juce::String(row)); });
    list._on_item_clicked.connect(&listener, [&](int row) { events.add("click " + juce::String(row)); });
    list.setBounds(0, 0, 100, 90);

    Mouse left(list);
    left.move_to({ 10.6f, 35.0f }).press();
    // The row is passed in by hand, so the 3 does not come from the y position. The x position
    // does count: 10.6 is reported rounded, as 11.
    list.listBoxItemClicked(3, left.event());
    left.release();
    Mouse right(list);
    right.press(Mouse::right);
    list.listBoxItemClicked(3, right.event());
    right.release();

    // A left click is reported three times and a right click twice, since only the left one has a
    // variant with a position. The general signal comes last for both.
    EXPECT_EQ(events, juce::StringArray({ "left 3", "at 3,11", "click 3", "right 3", "click 3" }));
}

TEST(ListBoxes, GiveRowComponentsOnlyToRowsThatHaveItems)
{
    test::TestEditor editor;
    {
        Tags tags(editor);
        tags.add_item("DARK");
        tags.add_item("WARM");

        // A new row component belongs to the caller, as the list box model requires, so the test
        // has to hold it.
        std::unique_ptr<juce::Component> first(tags.refreshComponentForRow(0, false, nullptr));
        EXPECT_EQ(dynamic_cast<Tag&>(*first).row, 0);
        // A component passed in is updated and handed back, not replaced. The pointer is only lent
        // here, and first still owns it.
        EXPECT_EQ(tags.refreshComponentForRow(1, false, first.get()), first.get()) << "reused for another row";
        EXPECT_EQ(dynamic_cast<Tag&>(*first).row, 1);

        tags.clear_items();
        EXPECT_EQ(tags.getNumRows(), 0);
        // Ownership is given up with release because the box deletes a component whose row no
        // longer exists. With get it would be deleted twice.
        EXPECT_EQ(tags.refreshComponentForRow(1, false, first.release()), nullptr);
        EXPECT_EQ(Tag::alive, 0) << "the component of a row that went is deleted";
    }

    SimpleListBox list(editor);
    list.add_item("A NAME MUCH TOO LONG FOR SO NARROW A ROW");
    list.setBounds(0, 0, 60, 90);
    const auto row = test::render(60, 10, [&](juce::Graphics& g) { list.paintListBoxItem(0, g, 60, 10, false); });
    EXPECT_LE(test::painted_bounds(row).getRight(), 60);
    EXPECT_FALSE(test::painted_bounds(row).isEmpty());
}

// MPE widget -----------------------------------------------------------------------------------------------------

juce::MPENote note(int id, int key, double bend = 0.0)
{
    juce::MPENote result(1, key, juce::MPEValue::centreValue(), juce::MPEValue::centreValue(),
                         juce::MPEValue::centreValue(), juce::MPEValue::centreValue());
    // Replaces the id that the constructor chose, so that tests can tell notes apart by numbers of
    // their own.
    result.noteID = static_cast<juce::uint16>(id);
    // Normally the instrument works out this total. These notes bypass it, so the bend has to be
    // set by hand.
    result.totalPitchbendInSemitones = bend;
    return result;
}

struct Mpe : testing::Test
{
    Mpe() { test::apply_params(widget, R"(style="classic")"); }

    [[nodiscard]] juce::Array<int> shown_ids() const
    {
        juce::Array<int> ids;
        for (auto* child : widget.getChildren())
            if (const auto* marker = dynamic_cast<NoteMarker*>(child); marker->isVisible())
                ids.add(marker->note->noteID);
        return ids;
    }

    test::TestEditor editor;
    Receiver listener;
    juce::MPEInstrument instrument;
    // Declared last, so the widget is destroyed before the editor and the instrument it was given.
    MPEWidget widget { editor, instrument };
};

TEST_F(Mpe, KeepsAsManyEventsAsItsQueueHoldsAndDropsTheRest)
{
    widget.noteAdded(note(1, 60));
    // The first note and these changes leave a single free place. Note 2 takes it and note 3 is
    // dropped, because nothing empties the queue before the messages are pumped.
    for (int i = 0; i < MPEWidget::max_waiting_events - 2; ++i)
        widget.notePressureChanged(note(1, 60));
    widget.noteAdded(note(2, 62));
    widget.noteAdded(note(3, 64));
    test::pump_messages();
    EXPECT_EQ(shown_ids(), juce::Array<int>({ 1, 2 }));
}

TEST_F(Mpe, ShowsANoteOnceAndOnlyWhileAMarkerIsFree)
{
    for (int id = 1; id <= MPEWidget::max_notes_shown + 1; ++id)
        widget.noteAdded(note(id, 40 + id));
    // Note 1 is already shown, so the same id with another key must not take a second marker.
    widget.noteAdded(note(1, 99));
    test::pump_messages();
    EXPECT_EQ(shown_ids().size(), MPEWidget::max_notes_shown);
    EXPECT_FALSE(shown_ids().contains(MPEWidget::max_notes_shown + 1));

    // The release comes before the new note in the queue, and the freed marker can go to note 50
    // within the same pump.
    widget.noteReleased(note(2, 42));
    widget.noteAdded(note(50, 90));
    test::pump_messages();
    EXPECT_TRUE(shown_ids().contains(50));
}

TEST_F(Mpe, PlacesBentNotesWithinTheKeysAlsoBeforeItHasASize)
{
    // The bends lead to 127.5, 167 and -3, all outside the keys 0 to 127. They have to be placed
    // like unbent notes on 127, 127 and 0.
    const juce::MPENote bent[] = { note(1, 127, 0.5), note(2, 127, 40.0), note(3, 0, -3.0) };
    for (const auto& each : bent)
    {
        // The widget still has no size here. The calls only have to get through, and their results
        // mean nothing yet.
        widget.noteAdded(each);
        (void)widget.note_position(each);
    }
    test::pump_messages();
    (void)test::render(widget);
    EXPECT_EQ(widget.note_at_position({ 5.0f, 5.0f }).note, -1);

    widget.setSize(710, 100);
    EXPECT_EQ(widget.note_position(bent[0]), widget.note_position(note(4, 127)));
    EXPECT_EQ(widget.note_position(bent[1]), widget.note_position(note(4, 127)));
    EXPECT_EQ(widget.note_position(bent[2]), widget.note_position(note(4, 0)));
    (void)test::render(widget);
}

TEST_F(Mpe, TheMousePlaysOneKeyAtATime)
{
    widget.setSize(710, 100);
    const auto c = widget.note_position(note(1, 60)), d = widget.note_position(note(1, 62));
    ASSERT_EQ(widget.note_at_position(c).note, 60);
    ASSERT_EQ(widget.note_at_position(d).note, 62);

    juce::StringArray played;
    widget._on_note_on.connect(&listener, [&](int key, float) { played.add("on " + juce::String(key)); });
    widget._on_note_off.connect(&listener, [&](int key, float) { played.add("off " + juce::String(key)); });
    // The first pixel stays on key 60 and plays nothing. The next drag covers the rest of the way
    // to 62, which ends 60 before 62 starts. Leaving downwards and then releasing must end 62 just
    // once.
    Mouse(widget)
        .move_to(c)
        .press()
        .drag_by(1.0f, 0.0f)
        .drag_by(d.x - c.x - 1.0f, 0.0f)
        .drag_by(0.0f, 500.0f)
        .release();
    EXPECT_EQ(played, juce::StringArray({ "on 60", "off 60", "on 62", "off 62" }));

    played.clear();
    Mouse mouse(widget);
    mouse.move_to(c).press();
    // The reset comes from another thread while the button is held. The release that follows must
    // not send a second ending for key 60.
    test::run_on_worker([this] { widget.reset_notes(); });
    mouse.release();
    EXPECT_EQ(played, juce::StringArray({ "on 60" })) << "a reset forgets the mouse's note";

    played.clear();
    // This style does not play: a click on the very point that gave key 60 before stays silent.
    test::apply_params(widget, R"(style="lines")");
    Mouse(widget).move_to(c).click();
    EXPECT_TRUE(played.isEmpty());
}

// Slider values displayer ----------------------------------------------------------------------------------------

struct Displayer : testing::Test
{
    // Building only creates the slider. The second step looks up the id in sync_to and binds the
    // parameter, so without it every slider would stay unbound.
    void build(const juce::String& line)
    {
        editor.build(line, get_widget_types());
        sync_all_syncables(editor.kit, {}, params.registry);
    }

    // Looks the slider up on each call, so after another build it gives the new one.
    LabeledSlider& slider() { return editor.get<LabeledSlider>("dial"); }

    test::TestEditor editor;
    test::ParamRig params { ParamBuilder("tune", "TUNE", "Tune").range(-12.0f, 12.0f).decimals(0),
                            ParamBuilder("semis", "SEMIS", "Semis").range(0.0f, 12.0f).decimals(0),
                            ParamBuilder("fine", "FINE", "Fine").range(-1.0f, 1.0f).decimals(2),
                            ParamBuilder("mix", "MIX", "Mix").range(0.0f, 100.0f).decimals(0).unit("%") };
};

TEST_F(Displayer, SignsOnlyTheValuesOfParametersThatReachBelowZero)
{
    // A plus needs a range that goes below zero, so tune shows it and semis does not. In whole
    // numbers 0.2 rounds to zero and the number is left out, while fine keeps its 0.00, without a
    // sign.
    const std::tuple<const char*, float, const char*> cases[] = {
        { "tune", 3.4f, "+3 st" }, { "tune", -2.6f, "-3 st" },  { "tune", 0.2f, " st" },
        { "semis", 3.4f, "3 st" }, { "fine", 0.0f, "0.00 st" },
    };
    for (const auto& [id, value, text] : cases)
    {
        build(juce::String("Slider=dial sync_to=\"") + id + "\"");
        params.param(id)->set_value_with_gesture(value);
        EXPECT_EQ(SliderValuesDisplayer::signed_value_text(slider(), "", " st"), text) << id << " " << value;
    }

    build("Slider=dial");
    // Without a parameter there is no value to show, and the suffix goes with it; just the prefix
    // is left.
    EXPECT_EQ(SliderValuesDisplayer::signed_value_text(slider(), "at ", " st"), "at ") << "unbound";
    // Halves round away from zero; rounding to the even neighbour would give 2 and -2.
    EXPECT_EQ(value_to_text(2.5f, 0), "3");
    EXPECT_EQ(value_to_text(-2.5f, 0), "-3");
}

TEST_F(Displayer, GivesTheValueWithItsUnitAndOneDecimalWhileUnbound)
{
    build("Slider=dial");
    EXPECT_EQ(SliderValuesDisplayer::create_normal_conversion_function(slider())(2.0f), "2.0");

    build(R"(Slider=dial sync_to="mix")");
    // Bound, the function takes decimals and unit from the parameter, here none and "%". The 2.0
    // above has the one decimal used without a parameter.
    EXPECT_EQ(SliderValuesDisplayer::create_normal_conversion_function(slider())(50.0f), "50 %");
}

TEST_F(Displayer, ShowsTheParametersNameWhileIdleOnceItIsBound)
{
    build("Slider=dial");
    Receiver owner;
    SliderValuesDisplayer::enable(owner, slider());
    EXPECT_EQ(slider().label.getText(), "unsynced");

    // Bound after enable, so the display has to notice a parameter that arrives later.
    slider().sync(params.param("mix"), &params.undo_manager);
    // The gesture is over when the call returns, so the label is idle again and shows the name,
    // not 30.
    params.param("mix")->set_value_with_gesture(30.0f);
    EXPECT_EQ(slider().label.getText(), "Mix");

    Receiver always;
    // Takes effect at once: the label changes from the name to the value although the parameter
    // does not move again.
    SliderValuesDisplayer::show_always(always, slider(), "", " %");
    EXPECT_EQ(slider().label.getText(), "30 %");
}
} // namespace
} // namespace zelk
