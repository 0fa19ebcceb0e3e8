/*
 * Renders a level meter, a corner grip, a tooltip line and a message line into images and judges
 * them by their pixels. The meter tests share a fixture: they make a display from layout
 * parameters, feed its PeakMeter a block, and then render it or call `on_timer` to see whether it
 * asks for a repaint. Their expected x positions follow from a scale of 72 dB over 720 pixels, so
 * ten pixels stand for one decibel.
 */
#include "tests/support/Pixels.h"
#include "tests/support/RepaintWatch.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/widgets/CornerResizer.h"
#include "zelk_lib/ui/widgets/LevelDisplay.h"
#include "zelk_lib/ui/widgets/ToolTipWidget.h"
#include "zelk_lib/ui/widgets/UserMessageWidget.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
using test::apply_params;
using test::colour_named;

/// The product's output meter, 720 pixels wide, so that 0 dB lies at 600.
constexpr auto product_meter = R"(style="block" hot_clr="meter_hot" inactive_clr="meter_back" active_clr="shade6" )"
                               R"(clipped_clr="acc_2" hot_clipped_clr="acc_3" frame_thick=0.005 frame_clr="shade0" )"
                               R"(hot_space=0.0)";

// The meter runs at `instant_speed`, so a single block brings it to its new level. `editor` and
// `meter` are declared before `display`, so the display, which is built on both, is destroyed
// first.
struct Meters : testing::Test
{
    Meters() { meter->prepare(48000.0); }

    /// A block that ends in a peak of this magnitude.
    void feed(float magnitude)
    {
        std::vector<float> block(64, 0.0f);
        block.back() = magnitude;
        meter->process_block(block.data(), static_cast<int>(block.size()));
    }

    // Replaces the display of an earlier call, so a reference returned by that call dangles
    // afterwards.
    LevelDisplay& make_display(const juce::String& params)
    {
        display = std::make_unique<LevelDisplay>(editor, meter);
        display->setBounds(0, 0, 720, 10);
        apply_params(*display, params);
        display->setVisible(true);
        return *display;
    }

    void expect_colours(const std::vector<std::pair<int, const char*>>& expected)
    {
        const auto image = test::render(*display);
        for (const auto& [x, name] : expected)
            EXPECT_TRUE(test::is_near(image.getPixelAt(x, 5), colour_named(name), 2))
                << "at " << x << ": " << image.getPixelAt(x, 5).toString() << " is not " << name;
    }

    test::TestEditor editor;
    std::shared_ptr<PeakMeter> meter = std::make_shared<PeakMeter>(PeakMeter::instant_speed);
    std::unique_ptr<LevelDisplay> display;
};

TEST_F(Meters, TheBlockMeterLightsItsZonesUpToTheLevel)
{
    make_display(product_meter);
    expect_colours({ { 300, "meter_back" }, { 660, "meter_hot" }, { 1, "shade0" } });

    feed(0.5f); // -6 dB as a peak, -3 dB on this scale: 57 of 72 dB
    // 57 dB lie at x = 570, so 560 is lit and 580 is not. The zone from 600 on keeps an unlit
    // colour of its own.
    expect_colours({ { 300, "shade6" }, { 560, "shade6" }, { 580, "meter_back" }, { 660, "meter_hot" } });

    // A peak of 2 is +6 dB, or +3 dB above the 600 mark's peak offset: about 69 of 72 dB, x = 690.
    // So 650 is lit and 705 is not, and the lit part below 0 dB changes colour as well.
    feed(2.0f); // clipped
    expect_colours({ { 300, "acc_2" }, { 650, "acc_3" }, { 705, "meter_hot" } });
}

TEST_F(Meters, TheDefaultMeterHasFiftyLedsOfWhichTheLastEightAreHot)
{
    make_display("");
    feed(0.1f); // -20 dB as a peak: 43 of 72 dB, or 29.9 of 50 LEDs
    // LEDs start 14.4 pixels apart, and two pixels further in is inside one. LED 29 is reached
    // only in part but counts as lit; eight more pixels to the right lies the gap before the next
    // LED.
    const auto led = [](int i) { return static_cast<int>(720.0f / 50.0f * static_cast<float>(i)) + 2; };
    expect_colours({ { led(0), "shade7" },
                     { led(29), "shade7" },
                     { led(30), "shade3" },
                     { led(41), "shade3" },
                     { led(42), "shade4" },
                     { led(49), "shade4" },
                     { led(10) + 8, "invisible" } });
}

TEST_F(Meters, RepaintOnlyWhileTheLevelMoves)
{
    auto& shown = make_display(product_meter);
    juce::ignoreUnused(test::render(shown));
    test::RepaintWatch watch { shown };

    shown.on_timer();
    EXPECT_EQ(watch.take(), 0);

    feed(0.5f);
    shown.on_timer();
    EXPECT_EQ(watch.take(), 1);
}

TEST_F(Meters, WithoutAMeterOrAStyleNothingButRedIsDrawn)
{
    // A display without a meter must survive its timer and stay blank, even with a valid style.
    LevelDisplay without_meter { editor, nullptr };
    without_meter.setBounds(0, 0, 40, 4);
    apply_params(without_meter, product_meter);
    without_meter.on_timer();
    EXPECT_TRUE(test::painted_bounds(test::render(without_meter)).isEmpty());

    auto& unknown = make_display(R"(style="blocks")");
    EXPECT_EQ(test::count_pixels(test::render(unknown), juce::Colour(0xFFFF0000), 0), 720 * 10);
    EXPECT_EQ(unknown.find_float_param("hot_space"), nullptr);

    apply_params(unknown, R"(style="block" hot_space=0.1)");
    // Naming the current style again must not make a new one, or `hot_space` would lose its 0.1.
    apply_params(unknown, R"(style="block")");
    apply_params(unknown, R"(style="")");
    ASSERT_NE(unknown.find_float_param("hot_space"), nullptr);
    EXPECT_FLOAT_EQ(*unknown.find_float_param("hot_space"), 0.1f) << "the same id keeps the style and its settings";
}

TEST(CornerResizer, DrawsLightAndDarkRidgesInTheSquareOfItsCorner)
{
    test::TestEditor editor;
    CornerResizer grip { editor };
    grip.setBounds(0, 0, 20, 10);
    apply_params(grip, "line_thickness=0.2");
    // In 20 x 10 the square has a side of 10 and lies at the right, at x from 10 to 20.
    EXPECT_TRUE(juce::Rectangle(10, 0, 10, 10).contains(test::painted_bounds(test::render(grip))));

    grip.setBounds(0, 0, 40, 40);
    apply_params(grip, "line_thickness=0.1");
    const auto image = test::render(grip);
    EXPECT_GT(test::count_pixels(image, colour_named("resize_grab_light")), 0);
    EXPECT_GT(test::count_pixels(image, colour_named("resize_grab_dark")), 0);

    apply_params(grip, "line_thickness=0");
    EXPECT_EQ(test::count_pixels(test::render(grip), colour_named("resize_grab_light"), 0), 0);
}

TEST(ToolTipWidget, ShowsOnlyTheSwitchsOwnTipWhileTipsAreOff)
{
    test::TestEditor editor;
    juce::PropertySet settings;
    ToolTipWidget line { editor, &settings };
    line.setBounds(0, 0, 300, 20);
    apply_params(line, R"(text_clr="shade9" frame_type="flat")");

    EXPECT_TRUE(test::painted_bounds(test::render(line)).isEmpty()) << "without a text, not even the frame";

    line.set_text("Turns the dial");
    EXPECT_FALSE(test::painted_bounds(test::render(line)).isEmpty());

    settings.setValue(SettingsKeys::SHOW_TOOLTIPS, false);
    // Nothing is called on the widget between the change of the setting and this render, so the
    // setting has to take effect at the next paint.
    EXPECT_TRUE(test::painted_bounds(test::render(line)).isEmpty());

    line.set_text("Click to activate TOOLTIPs.");
    // The edges of text blend with what lies behind them, hence the wide tolerance.
    EXPECT_GT(test::count_pixels(test::render(line), colour_named("shade9"), 40), 0);
}

TEST(UserMessageWidget, ShowsWarningsInRedAndInformationInGreen)
{
    test::TestEditor editor;
    UserMessageWidget line { editor };
    line.setBounds(0, 0, 300, 20);

    line.on_message({ "Can't load - invalid format!", true });
    EXPECT_EQ(line.getText(), "Can't load - invalid format!");
    EXPECT_GT(test::count_pixels(test::render(line), colour_named("dialog_red"), 0), 0);

    line.on_message({ "Saved", false });
    const auto image = test::render(line);
    EXPECT_GT(test::count_pixels(image, colour_named("dialog_green"), 0), 0);
    EXPECT_EQ(test::count_pixels(image, colour_named("dialog_red"), 0), 0);
}
} // namespace
} // namespace zelk
