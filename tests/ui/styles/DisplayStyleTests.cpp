/*
 * Paints level meters, choices and modulation values into images and checks the colours of chosen
 * pixels or the bounds of one colour. A test picks a style and a size with choose(), fills in the
 * face that the style reads, and then draws; a later change to the face shows in the next draw
 * without another choose(). Parts get distinct colours, so that a pixel tells which part painted
 * it.
 */
#include "tests/ui/styles/StyleProbe.h"
#include "zelk_lib/ui/styles/IChoiceStyle.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"

namespace zelk::test
{
namespace
{
template <typename Interface, typename Face>
struct StyleTest : testing::Test
{
    void choose(const juce::String& params, int width, int height)
    {
        apply_params(widget, params);
        widget.setSize(width, height);
    }

    juce::Rectangle<int> area_in(const juce::String& colour) { return bounds_of(widget.draw(), colour_named(colour)); }

    // The order matters: the widget is built on the editor, and the reference below is bound to
    // the widget's own face.
    TestEditor editor;
    StyleProbe<Interface, Face> widget { editor };
    Face& face = widget.face;
};

// Level meters -------------------------------------------------------------------------------------------------------

struct LevelStyles : StyleTest<ILevelStyle, LevelFace>
{
    static constexpr auto lit = "shade7", unlit = "shade3", hot = "shade4", clipped = "red", hot_clipped = "alarm_red";
    // The share of the meter below 0 dB. Of 50 LEDs, number 42 is the first hot one, as 0.833 * 50
    // = 41.7, and a bar of 360 pixels parts at 300.
    static constexpr float zero_db = 60.0f / 72.0f;

    void expect_look(float level01, bool is_clipped, const std::vector<Pixel>& pixels)
    {
        SCOPED_TRACE(level01);
        face.reading = { level01, is_clipped, zero_db };
        expect_pixels(widget.draw(), pixels);
    }
};

TEST_F(LevelStyles, DrawNothingWithoutAMeter)
{
    for (const auto* params : { R"(style="default")", R"(style="block")" })
    {
        choose(params, 100, 10);
        EXPECT_TRUE(painted_bounds(widget.draw()).isEmpty()) << params;
    }
}

// An LED and its gap take 200 / 50 = 4 pixels, so x = 4 * index hits an LED and x = 2 a gap. A
// level of 0.89 reaches 44.5, which lights LEDs 0 to 44.
TEST_F(LevelStyles, TheLastEightOfFiftyLedsAreHot)
{
    const auto led = [](int index) { return juce::Point(index * 4, 5); };
    choose(R"(style="default")", 200, 10);
    expect_look(0.0f, true, { { led(0), unlit }, { led(41), unlit }, { led(42), hot }, { { 2, 5 }, nothing } });
    expect_look(0.5f, false, { { led(24), lit }, { led(25), unlit } });
    expect_look(0.89f, true, { { led(41), clipped }, { led(44), hot_clipped }, { led(45), hot } });

    // The pitch is now 200 / 2.5 = 80, which puts the second LED at 80 to 119. The half LED that
    // would start at 160 is not drawn, and with a count of 0.5 nothing is.
    face.n_leds = 2.5f;
    expect_look(1.0f, false, { { { 119, 5 }, lit }, { { 120, 5 }, nothing }, { { 170, 5 }, nothing } });
    face.n_leds = 0.5f;
    EXPECT_TRUE(painted_bounds(widget.draw()).isEmpty());
}

TEST_F(LevelStyles, TheBlocksPartAtZeroDecibels)
{
    choose(R"(style="block")", 360, 20);
    face.outline_thick = 0.0f;
    expect_look(0.5f, false, { { { 0, 0 }, lit }, { { 179, 9 }, lit }, { { 180, 9 }, unlit }, { { 300, 9 }, hot } });
    expect_look(zero_db, true, { { { 299, 9 }, clipped }, { { 300, 9 }, hot } });
    expect_look(0.9f, true, { { { 323, 9 }, hot_clipped }, { { 324, 9 }, hot } });

    // This makes 2 of the 360 pixels: columns 0 and 1 are outline and the fill starts at 2.
    face.outline_thick = 2.0f / 360.0f;
    face.outline_colour = colour_named("green");
    expect_look(0.5f, false, { { { 1, 9 }, "green" }, { { 2, 9 }, lit }, { { 330, 18 }, "green" } });
    EXPECT_GT(widget.draw().getPixelAt(300, 9).getGreen(), colour_named(hot).getGreen() + 20) << "the 0 dB mark";

    // A gap of 0.1 * 360 = 36 pixels around 300 ends the first block at 281 and starts the second
    // at 318, each with its own outline.
    apply_params(widget, "hot_space=0.1");
    expect_look(1.0f, false, { { { 281, 9 }, "green" }, { { 300, 9 }, nothing }, { { 318, 9 }, "green" } });
}

// Choices ------------------------------------------------------------------------------------------------------------

struct ChoiceStyles : StyleTest<IChoiceStyle, ChoiceFace>
{
    ChoiceStyles()
    {
        face.num_choices = 2;
        face.current_index = 1;
        face.display_text = "HIGH";
        face.text_h = 0.5f;
        face.text_clr.name = "green";
        face.dot_on_clr.name = "yellow";
    }

    bool shows(const juce::String& colour) { return !area_in(colour).isEmpty(); }
};

TEST_F(ChoiceStyles, ADotForEachChoiceStandsUnderTheText)
{
    for (const auto* params : { R"(style="tz5")", R"(style="default")" })
    {
        choose(params, 200, 100);
        expect_pixels(widget.draw(),
                      { { { 90, 90 }, "dot_off_clr" }, { { 110, 90 }, "yellow" }, { { 100, 90 }, nothing } });
        EXPECT_LT(area_in("green").getCentre().getDistanceFrom({ 100, 40 }), 5) << params;
    }

    // The loop has left its last style in place, so this part runs on "default" alone.
    face.grayed_out = true;
    expect_pixels(widget.draw(), { { { 90, 90 }, "grayed_out_label" }, { { 110, 90 }, "grayed_out_label" } });
    EXPECT_FALSE(shows("green"));
}

TEST_F(ChoiceStyles, ASwitchHasNoDotsAndDimsItsTextWhileOff)
{
    face.as_switch = 1.0f;
    for (const auto* params : { R"(style="tz5")", R"(style="default")" })
    {
        // The round before left a 0 here. Without a bound value the switch setting has no effect
        // and the dots stay.
        face.bound_value01.reset();
        choose(params, 200, 100);
        EXPECT_TRUE(shows("yellow")) << "only a parameter makes a switch";

        face.bound_value01 = 1.0f;
        EXPECT_FALSE(shows("yellow"));
        EXPECT_NEAR(area_in("green").getCentreY(), 50, 4) << "the text takes the dots' room without a resize";

        face.bound_value01 = 0.0f;
        EXPECT_TRUE(shows("text_off") && !shows("green"));
    }
}

TEST_F(ChoiceStyles, TheArrowInheritsItsColourFromTheFrameAndThatFromTheText)
{
    const juce::Point frame(150, 2), chevron(50, 64);
    choose(R"(style="arrow")", 300, 100);
    expect_pixels(widget.draw(), { { frame, "green" }, { chevron, "green" }, { { 50, 40 }, nothing } });

    apply_params(widget, R"(border_clr="red")");
    expect_pixels(widget.draw(), { { frame, "red" }, { chevron, "red" } });
    // With the frame and the arrow red, green is left to the text alone, so its left edge can be
    // measured.
    EXPECT_NEAR(area_in("green").getX(), 103, 4);

    apply_params(widget, R"(arrow_clr="pink" arrow_h=0.8)");
    expect_pixels(widget.draw(), { { frame, "red" }, { { 50, 56 }, "pink" }, { { 50, 66 }, nothing } });
}

TEST_F(ChoiceStyles, APictureStandsInForTheTextOfItsChoice)
{
    // The dots keep the lower 20 of the 100 pixels, so the picture gets half of the remaining 80
    // and is centred at a height of 40.
    choose(R"(style="tz5" image0="no_such_png" image1="planet_png" img_clr="pink" img_size=0.5)", 200, 100);
    EXPECT_NEAR(area_in("pink").getWidth(), 40, 2);
    EXPECT_LE(area_in("pink").getCentre().getDistanceFrom({ 100, 40 }), 1);
    EXPECT_FALSE(shows("green"));

    // Index 0 names a picture that doesn't exist, and the others are out of range for two choices.
    for (const int index : { -1, 0, 2, 7 })
    {
        face.current_index = index;
        EXPECT_TRUE(shows("green") && !shows("pink")) << index;
    }
}

TEST_F(ChoiceStyles, TheRightButtonOpensTheMenuAndOnAnArrowSoDoesTheLeft)
{
    for (const auto& entry : IChoiceStyle::table())
    {
        const auto style = entry.create();
        EXPECT_EQ(style->on_click(true), ChoiceAction::show_menu);
        EXPECT_EQ(style->on_click(false) == ChoiceAction::show_menu, style->name() == "arrow") << entry.id;
    }
}

// Modulation values --------------------------------------------------------------------------------------------------

using ModSrcValueStyles = StyleTest<IModSrcValueStyle, ModSrcValueFace>;

// The bipolar factor doesn't count for unipolar values: 0.5 stays 50.5 pixels, which cover 51
// columns. A scaled value is held at 1, so 0.7 * 2 = 1.4 fills the right half, 50 to 100, and no
// more.
TEST_F(ModSrcValueStyles, TheBarGrowsFromTheLeftOrFromTheMiddle)
{
    const std::tuple<float, bool, float, int, int> cases[] = {
        // value, bipolar, its factor, left, width
        { 0.0f, false, 1.0f, 0, 0 },  { 0.5f, false, 2.0f, 0, 51 }, { 1.0f, false, 1.0f, 0, 101 },
        { 0.0f, true, 1.0f, 0, 0 },   { -1.0f, true, 1.0f, 0, 50 }, { 0.5f, true, 1.0f, 50, 25 },
        { 0.7f, true, 2.0f, 50, 51 },
    };
    choose(R"(style="default")", 101, 10);
    for (const auto& [value, bipolar, factor, left, width] : cases)
    {
        face = { .value = value, .bipolar = bipolar, .bipolar_fact = factor };
        EXPECT_EQ(area_in("mod_src_value").getHorizontalRange(), juce::Range(left, left + width)) << value;
    }
}

// A unipolar core is 40 wide at 0.75 and 80 at 1, while a bipolar one has its 80 at half and fills
// the whole lens of 100 at -1. The lens keeps its place throughout, with 1 pixel free above and
// below.
TEST_F(ModSrcValueStyles, TheDiodeLightsUpAndThenGrowsItsCore)
{
    const std::tuple<float, bool, const char*, int> cases[] = {
        // value, bipolar, the core's colour and width
        { 0.0f, false, "shade3", 100 }, { 0.75f, false, "pink", 40 }, { 1.0f, false, "pink", 80 },
        { 0.5f, true, "pink", 80 },     { -0.5f, true, "green", 80 }, { -1.0f, true, "green", 100 },
    };
    choose(R"(style="diode" center_clr_minus="green")", 200, 102);
    face.mod_src_value.name = "pink";
    // The colour was changed after choose(), so the style is told to take it over.
    // center_clr_minus was set explicitly and stays green.
    widget.style->inherit_colours(face);
    for (const auto& [value, bipolar, colour, width] : cases)
    {
        face.value = value;
        face.bipolar = bipolar;
        EXPECT_NEAR(area_in(colour).getWidth(), width, 3) << value;
        EXPECT_EQ(painted_bounds(widget.draw()), juce::Rectangle(50, 1, 100, 100));
    }
}
} // namespace
} // namespace zelk::test
