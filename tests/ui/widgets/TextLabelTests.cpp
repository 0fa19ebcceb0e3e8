/*
 * Runs a label through its drawing, its mouse signals, its text editor and its accessibility
 * handler. make_label builds one from layout parameters, listen writes its signals into one list,
 * and take hands that list over and empties it, so a test sees what happened since the last look.
 * Presses depend on painting: a label that has never been drawn has no text area to hit, so the
 * mouse test renders before the clicks that are meant to count.
 */
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::apply_params;
using test::Mouse;

struct Labels : testing::Test
{
    // The size is set before the parameters, so resized() is called by hand to lay the label out
    // again with them. A second call destroys the label of the first, and references to that one
    // dangle.
    TextLabel& make_label(const juce::String& params, int width = 100, int height = 20)
    {
        label = std::make_unique<TextLabel>(editor);
        label->setBounds(0, 0, width, height);
        apply_params(*label, params);
        label->resized();
        return *label;
    }

    /// What the label's signals and its observer's context request say, in order.
    void listen(TextLabel& target)
    {
        target._on_text_mouse_down.connect(&receiver, [this] { heard.add("down"); });
        target._on_text_right_mouse_down.connect(&receiver, [this] { heard.add("right"); });
        target._on_text_mouse_up.connect(&receiver, [this] { heard.add("up"); });
        target._on_text_edited.connect(&receiver, [this](const juce::String& text) { heard.add("edited " + text); });
        target._on_editor_text_changed.connect(&receiver,
                                               [this](const juce::String& text) { heard.add("typed " + text); });
        target.observer._on_right_mouse_down.connect(&receiver, [this] { heard.add("menu"); });
    }

    juce::String take() { return std::exchange(heard, {}).joinIntoString(", "); }

    test::TestEditor editor;
    std::unique_ptr<TextLabel> label;
    Receiver receiver;
    juce::StringArray heard;
};

TEST_F(Labels, DrawTheirTextInsideTheInsetAndInTheirState)
{
    // Half of the height of 20 is an inset of 10 pixels; half of the width of 100 would be 50.
    auto& shown = make_label(R"(text="HELLO" text_offset_left=0.5 h_just=-1 text_clr="shade9")");
    const auto painted = test::painted_bounds(test::render(shown));
    EXPECT_GE(painted.getX(), 10) << "a share of the height, not of the width";
    EXPECT_LT(painted.getX(), 14);

    V_Layout blocked { editor };
    blocked.add(shown);
    blocked.set_blocked(true);
    EXPECT_GT(test::count_pixels(test::render(shown), test::colour_named("grayed_out_label"), 10), 0);
    EXPECT_EQ(test::count_pixels(test::render(shown), test::colour_named("shade9"), 10), 0);
}

TEST_F(Labels, JustifyOnlyExactlyToTheSides)
{
    // Just -1 and 1 move the text to a side. 0.5 and 2 lie between and beyond them, and both end
    // up centred.
    const std::tuple<const char*, juce::Justification> cases[] = {
        { "h_just=-1 v_just=1", juce::Justification::bottomLeft },
        { "h_just=0.5 v_just=2", juce::Justification::centred },
        { "h_just=1 v_just=-1", juce::Justification::topRight },
    };
    for (const auto& [params, justification] : cases)
        EXPECT_EQ(make_label(params).getJustificationType(), justification) << params;
}

TEST_F(Labels, HearPressesOnlyOnTheDrawnText)
{
    auto& shown = make_label(R"(text="AB" h_just=-1)", 200, 20);
    listen(shown);

    Mouse(shown).move_to({ 3.0f, 10.0f }).click();
    EXPECT_EQ(take(), "") << "before the first paint there is no text to press on";

    juce::ignoreUnused(test::render(shown));
    Mouse(shown).move_to({ 3.0f, 10.0f }).click(Mouse::right);
    // Far to the right of the two letters, so this click adds nothing to the list.
    Mouse(shown).move_to({ 150.0f, 10.0f }).click();
    EXPECT_EQ(take(), "down, right, menu, up") << "the observer hears a right press as a context request";

    shown.set_text("");
    juce::ignoreUnused(test::render(shown));
    Mouse(shown).move_to({ 3.0f, 10.0f }).click();
    EXPECT_EQ(take(), "");
}

TEST_F(Labels, EditInUpperCaseAndWithinTheirLength)
{
    auto& field = make_label(R"(text="DX" only_uppercase=1 max_len=8 edit_multiline=0)", 200, 20);
    field.setEditable(true);
    listen(field);

    field.showEditor();
    auto* editor_field = field.getCurrentTextEditor();
    ASSERT_NE(editor_field, nullptr);
    EXPECT_EQ(editor_field->getHighlightedRegion().getLength(), 0) << "the caret at the end, nothing selected";

    // "DX POWER STATION" is cut to eight characters, which leaves "DX POWER".
    editor_field->insertTextAtCaret(" power station");
    test::pump_messages();
    EXPECT_EQ(editor_field->getText(), "DX POWER");

    // False keeps the typed text; true would discard it.
    field.hideEditor(false);
    EXPECT_EQ(field.getText(), "DX POWER");
    EXPECT_EQ(take(), "typed DX POWER, edited DX POWER");

    field.set_text("dx power");
    EXPECT_EQ(take(), "") << "the same text once upper-cased";
}

TEST_F(Labels, OfferScreenReadersTheirTextAndAnAction)
{
    auto& plain = make_label(R"(text="Wet" tooltip="How wet")");
    listen(plain);
    auto handler = plain.createAccessibilityHandler();
    EXPECT_EQ(handler->getRole(), juce::AccessibilityRole::label);
    EXPECT_EQ(handler->getTitle(), "Wet");
    EXPECT_EQ(handler->getHelp(), "How wet");
    ASSERT_NE(handler->getValueInterface(), nullptr);
    EXPECT_TRUE(handler->getValueInterface()->isReadOnly());
    EXPECT_EQ(handler->getValueInterface()->getCurrentValueAsString(), "Wet");

    EXPECT_TRUE(handler->getActions().invoke(juce::AccessibilityActionType::showMenu));
    EXPECT_TRUE(plain.keyPressed(juce::KeyPress(juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier, 0)));
    // F10 without shift stays unhandled and can go on to others.
    EXPECT_FALSE(plain.keyPressed(juce::KeyPress(juce::KeyPress::F10Key)));
    // The accessibility action and the key take the same way as a right press: through the
    // observer's context request.
    EXPECT_EQ(take(), "menu, menu");

    plain.setEditable(true);
    // A handler gets its role when it is created, so a new one is needed after the label becomes
    // editable.
    handler = plain.createAccessibilityHandler();
    EXPECT_EQ(handler->getRole(), juce::AccessibilityRole::editableText);
    EXPECT_TRUE(handler->getActions().invoke(juce::AccessibilityActionType::press));
    EXPECT_TRUE(plain.isBeingEdited());
}
} // namespace
} // namespace zelk
