/*
 * Checks the slider styles by painting them at known values and reading back single pixels,
 * painted bounds and pixel counts. Table tests give their entries to expect_looks(), which joins
 * the common parameters with those of the entry and paints a new SliderProbe. Other tests keep one
 * probe and change its face or values between draws, because the change or a kept picture is the
 * point. The value comes before the modulated value throughout. Round styles are probed with
 * polar(), which assumes the default area of 200 by 200, and bars and pictures with plain
 * coordinates.
 */
#include "tests/support/LogCapture.h"
#include "tests/ui/styles/SliderProbe.h"
#include "zelk_lib/ui/styles/slider/EllipseStyle.h"
#include "zelk_lib/ui/styles/slider/PolarCurveStyles.h"
#include "zelk_lib/ui/styles/slider/TuningStyle.h"

namespace zelk::test
{
namespace
{
constexpr auto black = "shade0";

/// Each parameter list goes on after the `common` one of its test.
struct Look
{
    juce::String params;
    float value, modulated;
    std::vector<Pixel> pixels;
};

struct SliderStyles : testing::Test
{
    // A new probe for each entry keeps the parameters, the face and any fitted picture of one
    // entry out of the next.
    void expect_looks(const juce::String& common, const std::vector<Look>& looks, int width = 200, int height = 200)
    {
        for (const auto& [params, value, modulated, pixels] : looks)
        {
            SCOPED_TRACE(testing::Message() << common << " " << params << " at " << value << ", " << modulated);
            expect_pixels(SliderProbe(editor, common + " " + params, width, height).draw(value, modulated), pixels);
        }
    }

    // The modulated value equals the value here. That is not the same as the probe's draw() with a
    // single argument, which paints without modulation and can look different, as the disabled bar
    // below does.
    juce::Image draw(const juce::String& params, float value) { return SliderProbe(editor, params).draw(value, value); }

    TestEditor editor;
};

// All styles ---------------------------------------------------------------------------------------------------------

TEST_F(SliderStyles, LeaveTransformAndClipAsTheyFoundThem)
{
    for (const auto& entry : ISliderStyle::table())
    {
        SliderProbe slider(editor, style_param(entry.id) + "grab_size=0.2", 40, 40);
        const auto image = render(40, 40,
                                  [&](juce::Graphics& g)
                                  {
                                      // The lime half goes through the same Graphics right after
                                      // the style. A leftover transform or clip would move or cut
                                      // it, and the count would miss 800.
                                      slider.style.paint(g, 0.2f, 0.3f, slider.face);
                                      g.setColour(juce::Colours::lime);
                                      g.fillRect(0, 0, 40, 20);
                                  });
        EXPECT_EQ(count_pixels(image, juce::Colours::lime), 40 * 20) << entry.id;
    }
}

/// The checks are the framework's assertions and the sanitizers.
TEST_F(SliderStyles, SurviveEmptyAreasAndEveryParameterAtZeroOrBelow)
{
    for (const auto& entry : ISliderStyle::table())
    {
        SCOPED_TRACE(entry.id);
        const auto style = entry.create();
        LayoutParams params;
        SliderFace face;
        // The list gives access to the style's own floats and strings, so what is written through
        // it below lands directly in the style.
        style->add_params(params);
        params.add_float_param("grab_size", face.grab_size);
        // Naming these colours brings glow and glare into play. Styles that lack them give a null
        // pointer and are passed over.
        for (const auto* optional_colour : { "glow_clr", "glare_clr" })
            if (auto* name = params.find_string(optional_colour))
                *name = bar;

        const auto draw_in = [&](const Box& bounds, float value)
        {
            style->set_area(bounds);
            return render(24, 24, [&](juce::Graphics& g) { style->paint(g, value, value, face); });
        };
        // The empty box comes first, while the style has not yet seen a usable area.
        EXPECT_EQ(draw_in({}, 0.5f).getPixelAt(4, 4).getAlpha(), 0);

        for (const auto& name : params.float_names())
            for (const float setting : { 0.0f, -0.3f, -2.0f })
            {
                // One parameter is off at a time, as the old value returns at the end of the
                // scope. draw_in() sets the area again for each value, so layout code meets the
                // bad setting as well as paint().
                const juce::ScopedValueSetter<float> changed(*params.find_float(name), setting);
                for (const float value : { 0.0f, 0.4f, 1.0f })
                    draw_in({ 24.0f, 24.0f }, value);
            }
    }
}

TEST_F(SliderStyles, ASelectedSliderChangesColourAndADisabledOneTurnsGreyAndDark)
{
    SliderProbe dial(editor, R"(style="dial")"), ring(editor, R"(style="full_dial")"), flat(editor, R"(style="bar")");
    dial.face.selected = ring.face.selected = true;
    expect_pixels(dial.draw(0.5f, 0.5f), { { polar(-70, 95), chosen } });
    // A selected full_dial keeps its bar colour, unlike the dial.
    expect_pixels(ring.draw(0.5f, 0.5f), { { polar(-70, 95), bar } });

    dial.face.enabled = flat.face.enabled = false;
    // At half value the left side shows the fill and the right side the track. The fill turns to a
    // neutral grey, while the track keeps some colour and is only darkened.
    EXPECT_TRUE(is_near(dial.draw(0.5f, 0.5f).getPixelAt(5, 100), juce::Colour(0xffb6b6b6)));
    EXPECT_TRUE(is_near(dial.draw(0.5f, 0.5f).getPixelAt(195, 100), juce::Colour(0xff7f5a96)));

    // Without modulation the bar is dimmed further.
    EXPECT_TRUE(is_near(flat.draw(0.5f).getPixelAt(5, 100), juce::Colour(0xff3f3f3f)));
    EXPECT_TRUE(is_near(flat.draw(0.5f).getPixelAt(195, 100), juce::Colour(0xff3b2a46)));
}

TEST_F(SliderStyles, TheParameterOverrulesPanLike)
{
    // By pan_like alone the bar would run from the middle at 100 to 0.8 * 200 = 160 and leave x =
    // 20 to the track. The binding, which is not bipolar by default, makes it start at the left
    // edge again.
    SliderProbe slider(editor, R"(style="bar" pan_like=1)");
    slider.face.binding = SliderFace::Binding {};
    expect_pixels(slider.draw(0.8f, 0.8f), { { { 20, 100 }, bar } });
}

// Knobs --------------------------------------------------------------------------------------------------------------

const juce::String plain_knob = R"(knob_size=0.5 ring_size=1.5 ring_clr="green" shadow_size=0 grab_size=0.2 )"
                                R"(grab_width=0.3 orb_clr="light_blue" orb_ring_clr="purple" )";

// The scale covers 288 degrees, from -144 to 144. A modulated value of 0.25 ends the orb at -144 +
// 72 = -72, so -76 is filled and -68 is not; with pan_like the fill lies between -72 and 0
// instead. An orb setting of 0.5 still counts as off. The wide track is probed at -45 degrees
// because a radius of 105 has pixels only towards the corners.
TEST_F(SliderStyles, TheKnobsGrabFollowsTheValueAndItsOrbTheModulatedValue)
{
    expect_looks(
        style_param("tz5") + plain_knob,
        {
            { "", 0.0f, 0.0f, { { polar(-144, 52), grab }, { polar(-140, 95), track }, { polar(180, 95), nothing } } },
            { "", 0.5f, 0.25f, { { polar(0, 52), grab }, { polar(-76, 95), bar }, { polar(-68, 95), track } } },
            { "", 1.0f, 1.0f, { { polar(144, 52), grab }, { polar(140, 95), bar }, { polar(90, 70), "green" } } },
            { "has_orb=0.5", 0.5f, 0.5f, { { polar(-70, 95), nothing } } },
            { "pan_like=1",
              0.25f,
              0.25f,
              { { polar(-68, 95), bar }, { polar(-76, 95), track }, { polar(4, 95), track } } },
            { "orb_thick=0.04 orb_back_thick=0.2",
              0.5f,
              0.5f,
              { { polar(-45, 98), bar },
                { polar(-45, 91), track },
                { polar(-45, 105), track },
                { polar(-45, 85), nothing } } },
        });
}

TEST_F(SliderStyles, ModulationColoursTheOrbEvenWhileSelected)
{
    SliderProbe knob(editor, style_param("tz5") + plain_knob + R"(orb_clr_sel="pink" orb_diff_clr="orange")");
    knob.face.selected = true;
    expect_pixels(knob.draw(0.4f, 0.4f), { { polar(-70, 95), "pink" } });
    // The probed angle lies below both values, at -57.6 and -28.8 degrees. So the filled part
    // changes colour as a whole, not just the stretch between the value and the modulated value.
    expect_pixels(knob.draw(0.3f, 0.4f), { { polar(-70, 95), "orange" } });
}

TEST_F(SliderStyles, TheKnobIsLitFromTheUpperLeftAndTheLuxuryDishFromTheOtherSide)
{
    // Positive if the upper left is brighter than the point mirrored through the middle.
    const auto lit_by = [](const juce::Image& image, int offset)
    {
        return image.getPixelAt(100 - offset, 100 - offset).getRed()
               - image.getPixelAt(100 + offset, 100 + offset).getRed();
    };

    EXPECT_GT(lit_by(draw(style_param("tz5") + plain_knob, 0.5f), 20), 50);
    const auto luxury = draw(style_param("tz5_luxury") + plain_knob + "has_orb=0", 0.5f);
    EXPECT_LT(lit_by(luxury, 20), -50);
    // An offset of 32 is 45 pixels from the middle, where the rim is lit the normal way round; at
    // 20 the dish shows the reverse.
    EXPECT_GT(lit_by(luxury, 32), 50);
}

// The glow needs room, so the orb moves in from a radius of 95 to 85. Without any glow width it
// keeps its usual place.
TEST_F(SliderStyles, TheLuxuryGlowSurroundsAShrunkOrbUnlessItHasNoWidth)
{
    const auto luxury = style_param("tz5_luxury") + plain_knob;
    expect_looks(luxury, {
                             { "glow_thick=0.2",
                               0.5f,
                               0.5f,
                               { { polar(-70, 85), bar }, { polar(70, 85), track }, { polar(70, 95), nothing } } },
                             { "glow_thick=0", 0.5f, 0.5f, { { polar(-70, 95), bar }, { polar(-70, 85), nothing } } },
                         });
    // This pixel is at a radius of 96, outside the shrunk orb, and so shows the glow alone.
    EXPECT_NEAR(draw(luxury + "glow_thick=0.2", 0.5f).getPixelAt(4, 100).getAlpha(), 110, 25);

    // 4 degrees before the start of the scale: the glow spills over it as soon as there is a
    // filled part, but at 0 there is none to glow.
    const auto beyond_start = polar(-148, 85);
    EXPECT_GT(draw(luxury + "glow_thick=0.2", 0.1f).getPixelAt(beyond_start.x, beyond_start.y).getAlpha(), 40);
    expect_pixels(draw(luxury + "glow_thick=0.2", 0.0f), { { beyond_start, nothing } });
}

// The contrast knob has a light left and a dark right half but keeps the usual grab. The curve
// variants are painted with the value and the modulated value at different settings, so that a
// style which confuses the two draws its line elsewhere. At x = 75 attack goes from a height of 75
// to 124 when the two are swapped, and decay does the opposite.
TEST_F(SliderStyles, KnobVariantsReplaceTheKnobOrDrawACurveOnIt)
{
    expect_looks(
        style_param("contrast") + plain_knob,
        {
            { "", 0.5f, 0.5f, { { polar(-90, 30), "shade9" }, { polar(90, 30), black }, { polar(0, 52), grab } } },
        });
    const auto blur = draw(style_param("blur") + plain_knob + R"(radius_clr="shade0")", 0.5f);
    EXPECT_NEAR(blur.getPixelAt(148, 100).getRed(), 131, 5);

    // The curve's box runs from 50 to 150.
    const auto curve = plain_knob + "grab_size=0.5 thick=0.04";
    expect_looks(style_param("curve") + curve,
                 {
                     { "", 0.5f, 0.0f, { { { 75, 124 }, grab }, { polar(0, 58), "green" } } },
                     { "", 0.0f, 0.5f, { { { 100, 112 }, grab } } },
                     { "has_animation=1", 0.0f, 1.0f, { { { 100, 88 }, grab } } },
                 });
    expect_looks(style_param("curve_attack") + curve,
                 { { "", 1.0f, 0.0f, { { { 75, 75 }, grab } } }, { "", 0.0f, 1.0f, { { { 75, 124 }, grab } } } });
    expect_looks(style_param("curve_decay") + curve,
                 { { "", 1.0f, 0.0f, { { { 75, 125 }, grab } } }, { "", 0.0f, 1.0f, { { { 75, 75 }, grab } } } });
}

// The planet ---------------------------------------------------------------------------------------------------------

const juce::String planet = R"(style="ellipse" image="planet_png" shadow_clr="pink" )";

TEST_F(SliderStyles, ThePlanetsLitPartGrowsFromTheLeft)
{
    // The planet runs from 5 to 195.
    const std::pair<float, int> first_dark_column[] = { { 0.0f, 5 }, { 0.25f, 52 }, { 0.5f, 100 }, { 0.75f, 149 } };
    // The value stays at 1 while the modulated value gives the phase. The lit part takes about
    // that share of the 190 pixels: a quarter ends at 5 + 47.5, in column 52.
    for (const auto& [phase, column] : first_dark_column)
    {
        const auto image = SliderProbe(editor, planet).draw(1.0f, phase);
        // The terminator is curved, so its place is measured in the middle row alone.
        const auto dark = bounds_of(image.getClippedImage({ 0, 100, 200, 1 }), colour_named("pink"));
        EXPECT_NEAR(dark.getX(), column, 1) << phase;
        EXPECT_NEAR(dark.getRight(), 195, 1) << phase;
    }
    EXPECT_EQ(count_pixels(draw(planet, 1.0f), colour_named("pink")), 0);

    // A bipolar planet keeps its halves, but its terminator starts at the other side.
    expect_looks(planet + "pan_like=1",
                 { { "", 0.0f, 0.0f, { { { 50, 100 }, "pink" } } }, { "", 1.0f, 1.0f, { { { 50, 100 }, "pink" } } } });
}

TEST_F(SliderStyles, ThePlanetStaysSquareAndMakesRoomForItsGlare)
{
    // The planet takes 95 percent of the shorter side, and the odd spare pixel goes to the right:
    // 102 columns stay free on the left and 104 there. A glare brings it down to 80 percent, 160
    // of 200.
    EXPECT_EQ(painted_bounds(SliderProbe(editor, planet, 301, 100).draw(0.0f)), juce::Rectangle(102, 2, 95, 95));
    EXPECT_EQ(painted_bounds(draw(planet + R"(glare_clr="acc_1")", 0.0f)), juce::Rectangle(20, 20, 160, 160));
}

TEST_F(SliderStyles, GlowAndGlareFollowTheValue)
{
    // An invisible glare still claims its room, which leaves a planet with a radius of 80 and
    // space for the glow around it. The end size of 0.25 then gives 80 * 1.25 = 100. At a value of
    // 0.25 the radius is already half way between 84 and 100.
    const auto glow =
        planet + R"(glare_clr="invisible" glare_centre_alpha=0 glow_clr="acc_1" glow_pos=0.3 glow_size_end=0.25 )";
    for (const auto& [value, radius] : { std::pair(0.0f, 84), std::pair(0.25f, 92), std::pair(1.0f, 100) })
        EXPECT_NEAR(painted_bounds(SliderProbe(editor, glow).draw(value, 0.0f)).getWidth(), 2 * radius, 3) << value;
    // A start size of 0 switches the glow off even at full value, and the planet's own 160 pixels
    // remain.
    EXPECT_EQ(painted_bounds(draw(glow + "glow_size_start=0", 1.0f)).getWidth(), 160);

    expect_looks(planet + R"(glare_clr="shade0" glare_clr_start="shade9")",
                 { { "", 1.0f, 0.0f, { { { 100, 100 }, black } } } });
    const auto quarter =
        SliderProbe(editor, planet + R"(glare_clr="shade0" glare_clr_start="shade9")").draw(0.25f, 0.0f);
    // 0xbf is 191, three quarters of 255, which fits a colour a quarter of the way from a white
    // shade9 to a black shade0. The glare also reaches further in with the value: here it stops
    // short of x = 92, at full value it covers the middle.
    EXPECT_TRUE(is_near(quarter.getPixelAt(40, 100), juce::Colour(0xffbfbfbf), 4));
    expect_pixels(quarter, { { { 92, 100 }, "pink" } });
}

TEST_F(SliderStyles, ThePlanetIsFittedOnceForEachSize)
{
    // Planets of 297, 363 and 429 pixels, whose scale from the picture's 800 ends a hair below a whole pixel.
    for (const int side : { 372, 454, 537 })
    {
        SliderProbe slider(editor, planet, side, side);
        auto& style = dynamic_cast<EllipseStyle&>(*slider.style.get());
        // Asks for the size that the style itself uses, so this gets the kept picture unless the
        // style has to fit it anew.
        const auto fitted = [&]
        { return style.image.fitted_to(style.planet_box.getWidth(), style.planet_box.getWidth()); };

        slider.draw(0.5f);
        // Holding on to the image keeps its pixel data alive, so a newly fitted picture can't turn
        // up at the same address and pass for the old one.
        const juce::Image first = fitted();
        slider.draw(0.6f);
        EXPECT_EQ(fitted().getPixelData(), first.getPixelData()) << side;
    }
}

TEST_F(SliderStyles, AnImpossibleTerminatorIsLeftOut)
{
    // A negative excursion gives no usable terminator. The planet then shows no shadow at all and
    // the moon no lit part, rather than a broken shape.
    EXPECT_EQ(count_pixels(draw(planet + "excursion=-0.4", 0.25f), colour_named("pink")), 0);
    expect_looks(R"(style="moon" excursion=-0.4)",
                 { { "", 0.25f, 0.25f, { { { 70, 100 }, "shade3" }, { { 130, 100 }, "shade3" } } } });
}

TEST_F(SliderStyles, AnUnknownPictureIsLoggedOnceAndLeftOut)
{
    // The capture starts before the probe exists, because the message may come while the
    // parameters are applied. The second image parameter replaces the one in `planet`, and two
    // draws must leave a single message.
    const LogCapture log;
    SliderProbe slider(editor, planet + R"(image="moon_png")");
    slider.draw(0.0f);
    // Where the picture would be lit there is nothing, but the shadow is still painted on its
    // half.
    expect_pixels(slider.draw(0.5f), { { { 50, 100 }, nothing }, { { 150, 100 }, "pink" } });
    EXPECT_EQ(log.count("Can't access binary image 'moon_png'"), 1);
}

// Dials and bars -----------------------------------------------------------------------------------------------------

TEST_F(SliderStyles, DialsPointAtTheValueAndFillUpToTheModulatedValue)
{
    // The dials share the scale from -144 to 144 degrees: a value of 0.75 points to 72, and a
    // modulated 0.25 fills up to -72. The full dial closes its ring at the bottom, where the
    // others have their gap. The pie is empty at -80 already, so it doesn't use that scale.
    expect_looks(
        "", {
                { R"(style="dial" grab_size=0.3)",
                  0.75f,
                  0.25f,
                  { { polar(72, 75), grab },
                    { polar(72, 66), nothing },
                    { polar(-76, 95), bar },
                    { polar(-68, 95), track } } },
                { R"(style="dial" thick_back=0.3)",
                  1.0f,
                  1.0f,
                  { { polar(0, 95), track }, { polar(0, 85), bar }, { polar(0, 75), track } } },
                { R"(style="full_dial" grab_size=0.3)",
                  0.75f,
                  0.0f,
                  { { polar(180, 95), bar }, { polar(72, 75), bar }, { polar(0, 75), nothing } } },
                { R"(style="elegant_dial" grab_size=0.2 knob_alpha=1.5)",
                  0.5f,
                  0.25f,
                  { { { 100, 14 }, black },
                    { { 110, 14 }, grab },
                    { { 116, 14 }, black },
                    { polar(-76, 85), bar },
                    { polar(-68, 85), track },
                    { polar(0, 0), bar } } },
                { R"(style="pie" grab_size=0.5)",
                  0.0f,
                  0.25f,
                  { { polar(-135, 45), bar }, { polar(-135, 55), nothing }, { polar(-80, 45), nothing } } },
                { R"(style="irispos" line_thick=0.02)",
                  0.125f,
                  0.5f,
                  { { polar(90, 50), "iris_pos_ring_clr" }, { polar(0, 50), nothing }, { polar(-90, 10), black } } },
            });

    // The opening turns clockwise from 12 o'clock: a quarter puts it at the right and three
    // quarters at the left. The opposite side is covered at half opacity.
    for (const auto& [modulated, open_side] : { std::pair(0.25f, 150), std::pair(0.75f, 50) })
    {
        const auto iris = SliderProbe(editor, R"(style="irispos")").draw(0.0f, modulated);
        EXPECT_EQ(iris.getPixelAt(open_side, 100).getAlpha(), 0);
        EXPECT_NEAR(iris.getPixelAt(200 - open_side, 100).getAlpha(), 128, 1);
    }
}

// The longer side sets the direction. In 200 by 40 a modulated 0.25 ends at x = 50, and a grab of
// 0.1 * 200 = 20 pixels covers 180 to 199 at full value. With pan_like the bar lies between that
// end and the middle at 100.
TEST_F(SliderStyles, BarsRunFromTheRestPositionToTheModulatedValue)
{
    expect_looks(
        R"(style="bar" grab_size=0.1)",
        {
            { "",
              1.0f,
              0.25f,
              { { { 49, 20 }, bar }, { { 50, 20 }, track }, { { 179, 20 }, track }, { { 180, 20 }, grab } } },
            { "pan_like=1", 0.0f, 0.25f, { { { 49, 20 }, track }, { { 50, 20 }, bar }, { { 100, 20 }, track } } },
            { "with_frame=1", 1.0f, 0.25f, { { { 30, 0 }, black }, { { 195, 0 }, grab } } },
        },
        200, 40);
    // Upright bars grow from the bottom, so 0.25 ends at y = 200 - 50 = 150, and the grab covers
    // the lowest 20 rows at 0 and the top 20 at 1.
    expect_looks(
        R"(style="bar" grab_size=0.1)",
        {
            { "", 0.0f, 0.25f, { { { 20, 149 }, track }, { { 20, 150 }, bar }, { { 20, 180 }, grab } } },
            { "pan_like=1", 1.0f, 0.75f, { { { 20, 19 }, grab }, { { 20, 50 }, bar }, { { 20, 100 }, track } } },
        },
        40, 200);
    // The round handle is as wide as the bar is high, 40 pixels. So even at 0 the bar reaches x =
    // 40, and at 1 the handle starts at 160. A border of 0.1 takes 4 pixels of that height.
    expect_looks(R"(style="round")",
                 {
                     { "", 1.0f, 0.0f, { { { 38, 20 }, bar }, { { 42, 20 }, track }, { { 162, 20 }, grab } } },
                     { "grab_size=2 pan_like=1",
                       0.0f,
                       1.0f,
                       { { { 88, 20 }, track },
                         { { 92, 20 }, bar },
                         { { 178, 20 }, bar },
                         { { 182, 20 }, nothing },
                         { { 100, 8 }, nothing } } },
                     { "with_border=1 border_thick=0.1",
                       0.0f,
                       0.0f,
                       { { { 100, 2 }, black }, { { 100, 5 }, track }, { { 2, 20 }, black }, { { 5, 20 }, grab } } },
                 },
                 200, 40);

    SliderProbe round(editor, R"(style="round" with_orbiter_end_highlighted=1 pan_like=1)", 200, 40);
    const auto highlight = juce::Colour(0xff48b4ff);
    // Without a modulated value the highlight sits at the rest position of a pan-like slider, the
    // middle. It goes away once the track has the colour of the bar.
    EXPECT_NEAR(bounds_of(round.draw(0.0f), highlight).getCentreX(), 100, 1);
    round.face.back_clr.name = bar;
    EXPECT_EQ(count_pixels(round.draw(0.0f), highlight), 0);
}

// At 1 the line lies at y = 24, and at 0.5 it is half the travel lower, at 24 + 88 = 112.
TEST_F(SliderStyles, TheOctopusLineCarriesItsRingAndItsPicture)
{
    // A ring of 40 pixels and strokes of 4 leave a travel of 176.
    expect_looks(R"(style="octopus" grab_size=0.2)",
                 {
                     { "", 1.0f, 0.0f, { { { 40, 24 }, bar }, { { 100, 4 }, bar }, { { 100, 20 }, nothing } } },
                     { "", 0.5f, 0.0f, { { { 160, 112 }, bar }, { { 160, 105 }, nothing } } },
                 });
    const auto bare = draw(R"(style="octopus")", 0.5f), pictured = draw(R"(style="octopus" image="planet_png")", 0.5f);
    // The picture has to stay within what is painted anyway, and only the colours there may
    // change.
    EXPECT_EQ(painted_bounds(pictured), painted_bounds(bare));
    EXPECT_FALSE(is_near(pictured.getPixelAt(100, 180), bare.getPixelAt(100, 180)));
}

TEST_F(SliderStyles, PellorShowsItsPicturesBetweenTheRestPositionAndTheValue)
{
    const juce::String pellor =
        R"(style="pellor" img_back_clr="light_blue" non_bar_clr="purple" orb_clr="green" grab_size=0.05 )";
    // Heights count from the bottom: 0.25 is at y = 150, with a grab of 0.05 * 200 = 10 pixels
    // around it, 145 to 154. With pan_like the bar ends exactly at the middle, between rows 99 and
    // 100.
    expect_looks(
        pellor,
        {
            { "",
              0.25f,
              0.5f,
              { { { 100, 140 }, track },
                { { 100, 145 }, grab },
                { { 100, 155 }, bar },
                { { 39, 20 }, bar },
                { { 55, 100 }, track } } },
            { "pan_like=1", 0.75f, 0.75f, { { { 100, 40 }, track }, { { 100, 99 }, bar }, { { 100, 100 }, track } } },
        });

    // Modulation sources bring an orb into the strip beside the bar, at y = 100 for a modulated
    // 0.5. Without a modulated value neither the orb nor the grab at 145 is painted.
    SliderProbe modulated(editor, pellor);
    modulated.face.binding = SliderFace::Binding { .has_mod_sources = true };
    expect_pixels(modulated.draw(0.25f, 0.5f), { { { 55, 100 }, "green" } });
    expect_pixels(modulated.draw(0.25f), { { { 100, 145 }, track }, { { 55, 145 }, track } });

    // A round picture of 1024 pixels, brought down to 64 and moved to (100, 120).
    const auto pictured = pellor + R"(file_b="planet_png" SX_b1=0.0625 SY_b1=0.0625 TX_b1=0.5 TY_b1=0.6 )";
    // The middle of the picture is at 100 + 32 and 120 + 32. The points below lie 2 pixels outside
    // its left, right and upper edges. At full value AL_b1 makes it visible, while AL_b0 alone
    // does not.
    EXPECT_FALSE(is_near(draw(pictured + "AL_b1=1", 1.0f).getPixelAt(132, 152), colour_named(bar)));
    expect_looks(pictured,
                 {
                     { "AL_b1=1", 1.0f, 1.0f, { { { 98, 152 }, bar }, { { 166, 152 }, bar }, { { 132, 118 }, bar } } },
                     { "AL_b0=1", 1.0f, 1.0f, { { { 132, 152 }, bar } } },
                 });
}

TEST_F(SliderStyles, UnisonSpreadsFromTheMiddle)
{
    // The spread is 0.5 * 100 = 50 pixels to each side of the middle, and for a pan-like 0.4,
    // which is 0.2 of the way to the end, 20 pixels. Just beyond it the left side still has its
    // own colour and the right side is empty.
    expect_looks(R"(style="unison" grad_left_clr="green")",
                 {
                     { "", 0.0f, 0.5f, { { { 48, 20 }, "green" }, { { 100, 20 }, bar }, { { 152, 20 }, nothing } } },
                     { "pan_like=1", 0.0f, 0.4f, { { { 78, 20 }, "green" }, { { 122, 20 }, nothing } } },
                 });
}

// Readout, symbols and patterns --------------------------------------------------------------------------------------

TEST_F(SliderStyles, TuningReadsOutAWholeNumberOrAChoice)
{
    // Numbers are rounded with halves going away from zero, and a sign setting of 0 is enough to
    // show the sign. Choices are cut down to an index instead: 2.9 still means the third name, and
    // 3 is past the end and gives an empty text.
    const std::tuple<float, float, juce::StringArray, const char*> cases[] = {
        { 1.0f, 2.5f, {}, "+3" },
        { 1.0f, -2.5f, {}, "-3" },
        { 0.0f, -0.4f, {}, "+-0" },
        { -1.0f, 2.5f, {}, "3" },
        { -1.0f, 0.0f, {}, "0" },
        { 1.0f, 2.9f, { "a", "b", "c" }, "c" },
        { 1.0f, 3.0f, { "a", "b", "c" }, "" },
    };
    for (const auto& [show_sign, plain_value, names, text] : cases)
    {
        TuningStyle style;
        style.show_sign_gt_null = show_sign;
        EXPECT_EQ(style.text_for({ .plain_value = plain_value, .choice_names = names }), text);
    }

    SliderProbe slider(
        editor, R"(style="tuning" border_style="rect" border_thick=0.1 border_clr="green" text_h_just=-1)", 200, 40);
    EXPECT_TRUE(painted_bounds(slider.draw(0.5f)).isEmpty()) << "there is no parameter to read";
    slider.face.binding = SliderFace::Binding { .plain_value = 7.0f };
    // The frame is a square of 32 pixels in the middle: (200 - 32) / 2 = 84 and (40 - 32) / 2 = 4.
    EXPECT_EQ(bounds_of(slider.draw(0.5f), colour_named("green")), juce::Rectangle(84, 4, 32, 32));
    // Justified to the left, the text ends well before the middle.
    EXPECT_TRUE(juce::Range(20, 70).contains(bounds_of(slider.draw(0.5f), colour_named(bar)).getRight()));
}

// In the pan symbol each side has a full radius of 0.4 * 95 = 38 around (62, 100) or (138, 100).
// At 0.75 the left one is halved and reaches up to 100 - 19 = 81, while the right one still
// reaches 62; at 0 the right one is gone. The moon is half lit at 0, full at 0.5, and at 0.75 it
// has lost its left quarter, up to 5 + 47.5, which lies between the probes at 48 and 57.
TEST_F(SliderStyles, SymbolsShowTheirValues)
{
    // Their disc runs from 5 to 195.
    expect_looks(
        "", {
                { R"(style="tilt" back="green")",
                  0.5f,
                  0.5f,
                  { { polar(180, 40), bar },
                    { polar(0, 40), "green" },
                    { polar(90, 40), grab },
                    { polar(0, 98), nothing } } },
                { R"(style="tilt")",
                  0.5f,
                  0.0f,
                  { { polar(-30, 50), bar }, { polar(145, 50), nothing }, { polar(180, 87), grab } } },
                { R"(style="pan" radius=0.4 dist=1)",
                  0.0f,
                  0.75f,
                  { { { 62, 81 }, bar }, { { 62, 62 }, nothing }, { { 138, 62 }, bar } } },
                { R"(style="pan" radius=0.4 dist=1)", 1.0f, 0.0f, { { { 62, 62 }, bar }, { { 138, 100 }, nothing } } },
                { R"(style="spread" radius=0.5)",
                  0.0f,
                  1.0f,
                  { { { 28, 100 }, bar }, { { 171, 100 }, bar }, { { 52, 100 }, nothing } } },
                { R"(style="gain" back="pink")",
                  1.0f,
                  0.5f,
                  { { { 100, 24 }, bar }, { { 100, 95 }, nothing }, { { 100, 105 }, "green" } } },
                { R"(style="gain" db0=1)", 0.0f, 1.0f, { { { 100, 30 }, "green" }, { { 100, 172 }, bar } } },
                { R"(style="moon" darken=1)", 1.0f, 0.0f, { { { 95, 100 }, bar }, { { 105, 100 }, "shade3" } } },
                { R"(style="moon" darken=1)",
                  0.0f,
                  0.5f,
                  { { { 10, 100 }, bar }, { { 190, 100 }, bar }, { { 100, 10 }, bar } } },
                { R"(style="moon" darken=1 moon_back="green")",
                  0.0f,
                  0.75f,
                  { { { 48, 100 }, "green" }, { { 57, 100 }, bar } } },
                { R"(style="smooth" thick=0.3)",
                  1.0f,
                  0.0f,
                  { { { 60, 60 }, bar }, { { 140, 60 }, bar }, { { 100, 30 }, nothing } } },
                { R"(style="clr_dot")",
                  1.0f,
                  0.0f,
                  { { polar(0, 10), bar }, { polar(0, 18), nothing }, { polar(0, 91), bar } } },
                { R"(style="clr_dot" alpha1=0)", 1.0f, 1.0f, { { polar(0, 10), nothing }, { polar(0, 91), black } } },
            });
}

// The spiral's radius grows evenly to about 93 over the turn. It passes 6 o'clock after 25 steps
// at 23, 3 o'clock after 50 at 46 and 12 o'clock after 75 at 70, so 30 steps reach the first of
// these and not the second. The outer circle at 93 is there even without points.
TEST_F(SliderStyles, PatternsFollowTheModulatedValue)
{
    expect_looks(
        "",
        {
            // With a petal factor of 0 the rose is a circle.
            { R"(style="rose" min_fact=0 max_phi=1)",
              1.0f,
              0.0f,
              { { polar(40, 87), bar }, { polar(40, 70), nothing } } },
            { R"(style="rose" n_points=0 back="green")", 0.0f, 0.0f, { { polar(0, 0), "green" } } },
            // One turn anticlockwise from 9 o'clock; at 0 it ends after 30 of its 100 steps.
            { R"(style="spiral" n_circles=1)",
              0.0f,
              1.0f,
              { { polar(90, 46), bar }, { polar(0, 70), bar }, { polar(0, 93), bar } } },
            { R"(style="spiral" n_circles=1)", 1.0f, 0.0f, { { polar(180, 23), bar }, { polar(90, 46), nothing } } },
            { R"(style="spiral" n_points=0)", 0.5f, 0.5f, { { polar(0, 0), nothing }, { polar(0, 93), bar } } },
            { R"(style="star")",
              0.0f,
              0.5f,
              { { polar(0, 50), bar }, { polar(90, 50), bar }, { polar(45, 50), nothing } } },
            { R"(style="moire_lines" n_lines=0)", 0.3f, 0.3f, { { polar(0, 0), nothing } } },
        });

    const auto crossings = [&](float modulated, juce::Rectangle<int> strip)
    { return !painted_bounds(draw(R"(style="moire_lines" n_lines=4)", modulated).getClippedImage(strip)).isEmpty(); };
    // No fixed line crosses this strip, so any paint in it comes from the moving set. At 0.5 that
    // set stays clear of it too.
    const juce::Rectangle between_fixed_lines(110, 60, 20, 80);
    EXPECT_FALSE(crossings(0.5f, between_fixed_lines));
    EXPECT_TRUE(crossings(0.8f, between_fixed_lines));
}

TEST(PolarCurves, TheCheapCosineIsCloseToTheRealOne)
{
    // Runs over two turns in both directions, so negative angles and those beyond one turn are
    // covered as well.
    for (int step = -200; step < 200; ++step)
    {
        const float turns = static_cast<float>(step) * 0.01f;
        EXPECT_NEAR(cos_turns(turns), std::cos(turns * full_turn), 0.003f) << turns;
    }
}
} // namespace
} // namespace zelk::test
