/*
 * Checks that the style tables hold exactly the listed ids, and that a holder keeps, replaces,
 * drops and copies its style as ids are named. The table test creates styles directly. The holder
 * tests go through SliderProbe: apply_params changes the settings, and draw or the parameter
 * lookups show which style is in place.
 */
#include "tests/support/LogCapture.h"
#include "tests/ui/styles/SliderProbe.h"
#include "zelk_lib/ui/styles/IChoiceStyle.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"

namespace zelk::test
{
namespace
{
// Equal counts plus a style for every listed id mean that the table has no further id, as long as
// the list repeats none. A new style must therefore join the list below.
template <typename Interface>
void expect_ids(const juce::String& ids)
{
    const auto expected = juce::StringArray::fromTokens(ids, false);
    EXPECT_EQ(std::ssize(Interface::table()), expected.size());
    for (const auto& id : expected)
    {
        const auto style = create_style<Interface>(id);
        ASSERT_NE(style, nullptr) << id;
        EXPECT_EQ(style->name(), id);
        EXPECT_EQ(style->clone()->name(), id);
        EXPECT_EQ(create_style<Interface>(id.toUpperCase()), nullptr);
        EXPECT_EQ(create_style<Interface>(id + " "), nullptr);
    }
}

TEST(StyleTables, MakeAStyleForEachIdExactlyAsWritten)
{
    const TestEditor editor;
    const LogCapture log;
    expect_ids<ISliderStyle>("bar dial elegant_dial full_dial pellor octopus clr_dot moire_lines spiral star spread "
                             "rose irispos tilt pan gain moon smooth tuning tz5 tz5_luxury curve curve_attack "
                             "curve_decay unison blur contrast round pie ellipse");
    expect_ids<IChoiceStyle>("default arrow tz5");
    expect_ids<ILevelStyle>("default block");
    expect_ids<IModSrcValueStyle>("default diode");
    EXPECT_FALSE(log.has_errors()) << log.text(); // every default colour is in the colour file
}

TEST(StyleHolder, KeepsItsStyleAndItsSettingsUntilAnotherIdIsNamed)
{
    TestEditor editor;
    SliderProbe slider(editor, R"(style="tz5" knob_size=0.7)");
    // Naming the present id again and naming none must both keep the style; a newly made tz5 would
    // not have the 0.7 set above.
    for (const auto* params : { R"(style="tz5")", R"(style="")" })
    {
        apply_params(slider, params);
        EXPECT_EQ(*slider.find_float_param("knob_size"), 0.7f) << params;
    }

    apply_params(slider, R"(style="blur")");
    EXPECT_EQ(*slider.find_float_param("knob_size"), 0.9f);
    EXPECT_FALSE(painted_bounds(slider.draw(0.5f)).isEmpty()) << "the new style has the area without a resize";
}

TEST(StyleHolder, TakesTheParametersOfAReplacedStyleAway)
{
    // The third way names the id already in use, yet the parameters go: a direct set replaces the
    // style even then.
    const std::function<void(SliderProbe&)> replacements[] = {
        [](auto& slider) { apply_params(slider, R"(style="dial")"); },
        [](auto& slider) { apply_params(slider, R"(style="no_such_style")"); },
        [](auto& slider) { slider.style.set("tz5"); },
    };
    TestEditor editor;
    for (const auto& replace : replacements)
    {
        SliderProbe slider(editor, R"(style="tz5")");
        replace(slider);
        EXPECT_EQ(slider.find_float_param("knob_size"), nullptr);
        EXPECT_EQ(slider.find_string_param("ring_clr"), nullptr);
        EXPECT_NE(slider.find_float_param("grab_size"), nullptr);
    }
}

TEST(StyleHolder, PaintsRedForAnUnknownId)
{
    TestEditor editor;
    // The later of the two entries counts, so the holder ends up empty although dial exists.
    SliderProbe slider(editor, R"(style="dial" style="dail")", 20, 10);
    EXPECT_FALSE(slider.style);
    EXPECT_EQ(count_pixels(slider.draw(0.5f), juce::Colour(0xffff0000)), 20 * 10);
}

TEST(StyleHolder, ACloneLooksTheSameAndGoesItsOwnWay)
{
    TestEditor editor;
    SliderProbe slider(editor, R"(style="curve_decay" knob_size=0.5 ring2_top_left="green" grab_size=0.3 thick=0.1)");
    const auto before = slider.draw(0.3f);
    // Copied before the settings change. The first check below proves that the change is visible,
    // which gives the second its meaning.
    const StyleHolder<ISliderStyle> copy(slider.style.get());
    apply_params(slider, R"(knob_size=0.8 ring2_top_left="red")");

    EXPECT_FALSE(same_pixels(slider.draw(0.3f), before));
    EXPECT_TRUE(same_pixels(render(200, 200, [&](auto& g) { copy->paint(g, 0.3f, slider.face); }), before));
}
} // namespace
} // namespace zelk::test
