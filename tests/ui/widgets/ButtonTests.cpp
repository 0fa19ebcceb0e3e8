/*
 * Exercises the button widgets: when they toggle, what they announce and which colours they paint.
 * The fixture applies parameters and a size to a button, then a test drives it with a simulated
 * mouse, a direct state change or an accessibility action. Signals are collected in lists, so both
 * their order and their number are checked. Painting goes into an image, either through
 * paint_button with explicit hover and press flags or through the whole component, and the result
 * is judged by its main colour or by single pixels.
 */
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/widgets/ButtonDrawing.h"
#include "zelk_lib/ui/widgets/ImageActionButton.h"
#include "zelk_lib/ui/widgets/ImageToggleButton.h"
#include "zelk_lib/ui/widgets/PowerButton.h"
#include "zelk_lib/ui/widgets/RoundedTextButton.h"
#include "zelk_lib/ui/widgets/SvgToggleButton.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextToggleButton.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::apply_params;
using test::colour_named;
using test::Mouse;

/// The colour that most pixels of the picture have, but for transparent ones.
juce::Colour main_colour(const juce::Image& image)
{
    // Only fully opaque pixels count, so blended edges cannot win. A translucent fill is not seen
    // at all, which is why a test that uses this has to paint at full opacity.
    std::map<juce::uint32, int> counts;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto pixel = image.getPixelAt(x, y); pixel.getAlpha() == 255)
                ++counts[pixel.getARGB()];

    // On a tie the lowest ARGB value wins, because the map is sorted and max_element returns the
    // first of equals.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // A picture without opaque pixels gives the default transparent colour, which equals none of
    // the opaque colours expected below.
    return most == counts.end() ? juce::Colour() : juce::Colour(most->first);
}

// Hover and press are passed in as flags and need no mouse, while the toggle state is the one the
// button has at the time.
template <typename Button>
juce::Image paint_button(Button& button, bool is_hovered, bool is_pressed)
{
    return test::render(button.getWidth(), button.getHeight(),
                        [&](juce::Graphics& g) { button.paintButton(g, is_hovered, is_pressed); });
}

struct Buttons : testing::Test
{
    template <typename Button>
    Button& place(Button& button, const juce::String& params = {}, int width = 60, int height = 20)
    {
        // As a layout does: parameters first, then the size.
        apply_params(button, params);
        button.setBounds(0, 0, width, height);
        button.setVisible(true);
        return button;
    }

    // Both members outlive the buttons that a test body declares, so a button never outlasts its
    // editor or the receiver connected to its signals.
    test::TestEditor editor;
    Receiver receiver;
};

TEST_F(Buttons, ATextToggleShowsItsStateOrItsOwnTextAndSaysSoInItsTooltip)
{
    auto& toggle = place(*std::make_unique<TextToggleButton>(editor).release());
    const std::unique_ptr<TextToggleButton> owned(&toggle);
    juce::Array<bool> toggles;
    toggle.on_toggle_state_change.connect(&receiver, [&](bool on) { toggles.add(on); });

    EXPECT_EQ(toggle.getButtonText(), "OFF");
    EXPECT_EQ(toggle.get_tooltip(), "Button state is set to: OFF");

    Mouse(toggle).press();
    EXPECT_FALSE(toggle.getToggleState()) << "a text toggle switches as the button goes up";
    Mouse(toggle).release();
    EXPECT_TRUE(toggle.getToggleState());
    EXPECT_EQ(toggle.getButtonText(), "ON");
    EXPECT_EQ(toggles, juce::Array<bool>({ true }));

    // The one text replaces ON, and the tooltip follows it. tooltip_off has no effect yet, since
    // the button is still on; it shows after the switch below.
    apply_params(toggle, R"(text="TIPS" tooltip_off="Click to activate TOOLTIPs.")");
    EXPECT_EQ(toggle.getButtonText(), "TIPS");
    EXPECT_EQ(toggle.get_tooltip(), "Button state is set to: TIPS");
    toggle.setToggleState(false, juce::sendNotificationSync);
    EXPECT_EQ(toggle.get_tooltip(), "Click to activate TOOLTIPs.");
}

TEST_F(Buttons, ATextToggleAnnouncesOnlyRealTogglesWhateverThePointerDoes)
{
    TextToggleButton toggle { editor };
    place(toggle);
    juce::Array<bool> toggles;
    toggle.on_toggle_state_change.connect(&receiver, [&](bool on) { toggles.add(on); });

    // As a connector sets the switch from the settings: without notice, then hovered over and left.
    toggle.setToggleState(true, juce::dontSendNotification);
    Mouse(toggle).enter().exit();
    EXPECT_TRUE(toggles.isEmpty()) << "hovering after a quiet change";
    // Two quiet changes end where they began. Leaving while pressed must not toggle either, so
    // nothing may be heard although the button has been through several states.
    toggle.setToggleState(false, juce::dontSendNotification);
    toggle.setToggleState(true, juce::dontSendNotification);
    Mouse(toggle).enter().press().exit();
    EXPECT_TRUE(toggles.isEmpty()) << "pressing and leaving after two quiet changes";

    // The click takes the button from on to off and is heard as false; the notified change back is
    // heard as true. The quiet changes before it add nothing to the list.
    Mouse(toggle).enter().click();
    toggle.setToggleState(true, juce::sendNotificationSync);
    EXPECT_EQ(toggles, juce::Array<bool>({ false, true })) << "a click and a notified change";
}

TEST_F(Buttons, ATextToggleTakesItsStateFromTheLayoutOnlyWhenItSaysOnInSmallLetters)
{
    // The comparison is case-sensitive: "ON" leaves the button off, although it is the very text
    // the button shows while on.
    for (const auto& [state, on] : { std::pair { "ON", false }, std::pair { "on", true } })
    {
        TextToggleButton toggle { editor };
        place(toggle, juce::String("state=") + juce::String(state).quoted());
        EXPECT_EQ(toggle.getToggleState(), on) << state;
    }
}

TEST_F(Buttons, ATextToggleBrightensWhilePressedToTheColourToCome)
{
    TextToggleButton toggle { editor };
    // The toggle stays off throughout. Hovering brightens off_clr, but pressing shows on_clr
    // brightened, the state that a release would bring.
    place(toggle, R"(on_clr="dialog_green" off_clr="dialog_red" draw_border=1 border_strength=0.01)", 30, 20);
    EXPECT_EQ(main_colour(paint_button(toggle, false, false)), colour_named("dialog_red"));
    EXPECT_EQ(main_colour(paint_button(toggle, true, false)), brightened(colour_named("dialog_red")));
    EXPECT_EQ(main_colour(paint_button(toggle, true, true)), brightened(colour_named("dialog_green")));

    // Without text the border is what remains: at half height, column 0 is coloured and column 1
    // is already transparent, however small border_strength is.
    apply_params(toggle, "draw_text=0");

    const auto image = paint_button(toggle, false, false);
    EXPECT_EQ(image.getPixelAt(0, 10), colour_named("dialog_red")) << "a border of one pixel at least";
    EXPECT_EQ(image.getPixelAt(1, 10).getAlpha(), 0);
}

TEST_F(Buttons, ARoundedButtonIsAFilledPillWhileOn)
{
    RoundedTextButton pill { editor };
    // All texts are empty, so any pixel painted while the button is off would have to come from
    // the pill itself.
    place(pill, R"(text="" on_text="" off_text="" on_clr="dialog_green")", 60, 20);
    EXPECT_TRUE(test::painted_bounds(paint_button(pill, false, false)).isEmpty());

    pill.setToggleState(true, juce::dontSendNotification);
    const auto image = paint_button(pill, false, false);
    EXPECT_EQ(image.getPixelAt(30, 10), colour_named("dialog_green"));
    EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0) << "the corners are round";
}

TEST_F(Buttons, SymbolsToggleAsTheMouseGoesDownAndTakeTheColourOfTheState)
{
    PowerButton power { editor };
    place(power, R"(on_clr="dialog_green" off_clr="dialog_red")", 40, 40);
    juce::StringArray heard;
    // on_click carries the state before the switch and after_click the state after it. One press
    // therefore gives "click off" and then "after on".
    power.on_click.connect(&receiver,
                           [&](bool on, const juce::MouseEvent&) { heard.add(on ? "click on" : "click off"); });
    power.after_click.connect(&receiver, [&](bool on) { heard.add(on ? "after on" : "after off"); });

    EXPECT_GT(test::count_pixels(test::render(power), colour_named("dialog_red")), 0);

    Mouse(power).press();
    EXPECT_TRUE(power.getToggleState());
    EXPECT_EQ(heard.joinIntoString(", "), "click off, after on");
    Mouse(power).release();

    power.resized(); // the images follow the colours of the state
    const auto image = test::render(power);
    EXPECT_GT(test::count_pixels(image, colour_named("dialog_green")), 0);
    // No red may be left: the picture for on has to replace the one for off, not lie over it.
    EXPECT_EQ(test::count_pixels(image, colour_named("dialog_red")), 0);
}

TEST_F(Buttons, ASymbolThatFailsToLoadLeavesAnEmptyButton)
{
    // The text is not valid SVG. Construction, sizing and painting must all cope with a symbol
    // that could not be read.
    SvgToggleButton broken { editor, std::string_view("<svg this is not") };
    place(broken, {}, 30, 30);
    broken.resized();
    EXPECT_TRUE(test::painted_bounds(test::render(broken)).isEmpty());

    Mouse(broken).click();
    EXPECT_TRUE(broken.getToggleState()) << "it still works as a button";
}

TEST_F(Buttons, AnActionButtonWithoutTextSaysTextAndAnnouncesClicksWithoutAMouse)
{
    TextActionButton save { editor, "text" };
    place(save, R"(text_clr="shade9" back_clr="shade1")");
    EXPECT_EQ(save.getButtonText(), "text");

    juce::StringArray heard;
    save.observer._on_mouse_down.connect(&receiver, [&] { heard.add("down"); });
    save.observer._on_left_mouse_down.connect(&receiver, [&] { heard.add("left"); });
    save.onClick = [&] { heard.add("click"); };

    // triggerClick only posts a message, so the handlers run once the queue is pumped. Without the
    // pump the list would still be empty.
    save.triggerClick();
    test::pump_messages();
    EXPECT_EQ(heard.joinIntoString(", "), "down, left, click");

    // A screen reader presses it the same way. The framework makes handlers only for what lies in a window.
    save.addToDesktop(0);
    // Takes the button off the desktop even if the assertion below ends the test early, and does
    // so before the button is destroyed.
    const juce::ScopeGuard leave_desktop { [&] { save.removeFromDesktop(); } };
    auto* handler = save.getAccessibilityHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getRole(), juce::AccessibilityRole::button);
    EXPECT_EQ(handler->getTitle(), "text");
    // Emptied so that the same three words below can come only from the accessibility press.
    heard.clear();
    EXPECT_TRUE(handler->getActions().invoke(juce::AccessibilityActionType::press));
    test::pump_messages();
    EXPECT_EQ(heard.joinIntoString(", "), "down, left, click");

    save.set_text("SAVE");
    EXPECT_EQ(save.getButtonText(), "SAVE");
    EXPECT_EQ(main_colour(paint_button(save, false, false)), colour_named("shade1"));
}

TEST_F(Buttons, AnImageButtonTintsByStateAndHoverButWithOneImageHasNoHoverTint)
{
    juce::Image picture(juce::Image::ARGB, 8, 8, true);
    ImageActionButton single { editor, picture };
    ImageActionButton pair { editor, picture, picture };
    EXPECT_EQ(single.find_string_param("hoover_clr"), nullptr);
    EXPECT_NE(pair.find_string_param("hoover_clr"), nullptr);

    // Opaque white takes on a tint unchanged, and the three opacities of 1 keep the pixels at full
    // alpha, as main_colour needs.
    juce::Image white(juce::Image::ARGB, 8, 8, true);
    white.clear(white.getBounds(), juce::Colours::white);
    ImageToggleButton lock { editor, white, white };
    place(lock,
          R"(on_clr="dialog_green" off_clr="dialog_red" hoover_clr="shade9" hoover_off_clr="shade1" )"
          R"(opacity_normal=1 opacity_over=1 opacity_down=1)",
          20, 20);
    const auto tint = [&] { return main_colour(test::render(lock)); };

    // The four checks walk through each pairing of state and hover: off, off and hovered, on and
    // hovered, on. The state changes while the pointer is still inside, so the tint must follow
    // without a new mouse event.
    EXPECT_EQ(tint(), colour_named("dialog_red"));
    Mouse(lock).enter();
    EXPECT_EQ(tint(), colour_named("shade1")) << "hovering while off";
    lock.setToggleState(true, juce::sendNotificationSync);
    EXPECT_EQ(tint(), colour_named("shade9"));
    Mouse(lock).exit();
    EXPECT_EQ(tint(), colour_named("dialog_green"));

    // A null image has no pixels to draw, and the button must then paint nothing.
    ImageActionButton missing { editor, juce::Image() };
    place(missing, {}, 20, 20);
    EXPECT_TRUE(test::painted_bounds(test::render(missing)).isEmpty());
}
} // namespace
} // namespace zelk
