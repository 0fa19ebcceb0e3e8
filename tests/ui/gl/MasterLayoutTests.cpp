/*
 * Checks the background of the master layout, which a shader draws while OpenGL runs and a
 * software painter draws otherwise. The fixture's tests read real frames back and are skipped
 * where OpenGL does not run; the others also cover painting into images, refusal by the driver and
 * closing during the start. Shaded levels are compared as means over a small block, because
 * dithering makes single pixels differ from the exact level.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Pixels.h"
#include "tests/ui/gl/GlWindow.h"

namespace zelk
{
namespace
{
using ShadedBackground = test::OpenGlTest;

// The green level of inner_gradient_color, 45 in decimal.
constexpr int inner_level = 0x2d;

juce::Image own_painting(OGL_Layout& master)
{
    // Calls paint directly, so the image holds what the layout itself draws in software, without
    // its children. It stays empty while OpenGL is active.
    return test::render(master.getWidth(), master.getHeight(), [&](juce::Graphics& g) { master.paint(g); });
}

/// Over one cell of the dither pattern.
double mean_level(const juce::Image& frame, int centre_x, int centre_y)
{
    double sum = 0.0;
    // Index 0 to 15 walks a block of 4 by 4 pixels, for centre 100 the columns 98 to 101. The
    // centre has to keep that distance from the edges, as pixels outside the image would pull the
    // mean down.
    for (int index = 0; index < 16; ++index)
        sum += frame.getPixelAt(centre_x - 2 + index % 4, centre_y - 2 + index / 4).getGreen();
    return sum / 16.0;
}
} // namespace

// CMakeLists.txt runs this one again on drivers that are unfit in several ways.
TEST(MasterLayout, ShowsABackgroundWhateverTheDriver)
{
    const auto refusal = juce::SystemStats::getEnvironmentVariable("ZELK_EXPECTED_GL_REFUSAL", {});
    test::GlWindow window;

    // The second round starts again on the same window, so the outcome has to be the same after a
    // refusal as well as on a running context.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const test::LogCapture log;
        const bool runs = window.start_open_gl();
        const auto background = runs ? window.read_frame() : test::render(window.master);
        test::pump_messages();

        EXPECT_EQ(window.master.is_active(), runs);
        EXPECT_NEAR(mean_level(background, 100, 50), inner_level, 1.5);
        EXPECT_TRUE(runs ? refusal.isEmpty() && !log.has_errors() : log.contains(refusal)) << log.text();
    }
}

TEST(MasterLayout, PaintsInSoftwareWithoutOpenGlAndGivesEveryChildAllItsArea)
{
    test::TestEditor editor;
    OGL_Layout master(editor, false);
    Layered_Layout page(editor), dialog(editor);
    master.add(page);
    master.add(dialog);
    master.setSize(200, 200);

    EXPECT_EQ(page.getBounds(), master.getLocalBounds());
    EXPECT_EQ(dialog.getBounds(), master.getLocalBounds());
    // Without a background painter the layout fills itself with the plain panel colour.
    EXPECT_EQ(own_painting(master).getPixelAt(3, 3), test::colour_named("panel_back_clr"));

    master.background_painter = [](juce::Graphics& g, OGL_Layout& layout) { layout.paint_gradient(g); };
    EXPECT_TRUE(test::is_near(own_painting(master).getPixelAt(100, 100), test::colour_named("inner_gradient_color")));
    EXPECT_TRUE(test::is_near(own_painting(master).getPixelAt(0, 0), test::colour_named("outer_gradient_color")));
}

TEST(MasterLayout, CopiesTheSoftwareGradientAsItWouldBeDrawnAndDrawsItAnewWhenItChanges)
{
    test::TestEditor editor;
    OGL_Layout master(editor, false);
    master.background_painter = [](juce::Graphics& g, OGL_Layout& layout) { layout.paint_gradient(g); };
    // The image is twice the layout's size, so that a scale of 2 still fits: 120 by 80 becomes 240
    // by 160.
    const auto painted = [&](float scale)
    {
        return test::render(master.getWidth() * 2, master.getHeight() * 2,
                            [&](juce::Graphics& g)
                            {
                                g.addTransform(juce::AffineTransform::scale(scale));
                                master.paint(g);
                            });
    };
    // The reference for comparison, a radial gradient drawn directly at the same scale, with no
    // stored copy involved.
    const auto drawn = [&](float scale, juce::Point<float> origin, juce::Point<float> rim)
    {
        return test::render(master.getWidth() * 2, master.getHeight() * 2,
                            [&](juce::Graphics& g)
                            {
                                g.addTransform(juce::AffineTransform::scale(scale));
                                g.setGradientFill({ test::colour_named("inner_gradient_color"), origin,
                                                    test::colour_named("outer_gradient_color"), rim, true });
                                g.fillRect(master.getLocalBounds());
                            });
    };

    master.setSize(120, 80);
    EXPECT_TRUE(test::same_pixels(painted(1.0f), drawn(1.0f, { 60, 40 }, { 120, 80 })));
    // Nothing has changed since the first paint, so this one has to match from the stored copy.
    EXPECT_TRUE(test::same_pixels(painted(1.0f), drawn(1.0f, { 60, 40 }, { 120, 80 }))) << "the copy";
    EXPECT_TRUE(test::same_pixels(painted(2.0f), drawn(2.0f, { 60, 40 }, { 120, 80 }))) << "on a scaled display";

    test::apply_params(master, "origin_x=0.25 radius_01=0.5");
    // A quarter of 120 puts the origin at x 30. The radius of 0.5 halves the offset to the rim
    // from 60, 40 to 30, 20, which gives the rim 60, 60. At 60 by 40 all of these values halve, so
    // a copy kept from the old size would show.
    EXPECT_TRUE(test::same_pixels(painted(1.0f), drawn(1.0f, { 30, 40 }, { 60, 60 })));
    master.setSize(60, 40);
    EXPECT_TRUE(test::same_pixels(painted(1.0f), drawn(1.0f, { 15, 20 }, { 30, 30 })));
}

TEST(MasterLayout, CanBeClosedWhileOpenGlIsStarting)
{
    // Passes unless it crashes: the sanitizer builds of CI are what make a use after free or a leak here fail.
    for (int round = 0; round < 4; ++round)
    {
        test::GlWindow window;
        window.master.set_open_gl(true);
        // Even rounds close the window straight after the request, odd ones after some messages
        // have been handled.
        if (round % 2 == 1)
            test::pump_messages();
    }
    test::pump_messages();
}

TEST_F(ShadedBackground, IsAsOvalAsTheWindowAndDithered)
{
    // The shade falls along a smoothstep curve towards black: at 0.25 it has lost 0.15625, which
    // leaves about 38 of 45. Both points below are a quarter out, 50 of 200 pixels across and 25
    // of 100 up, so equal levels show that the gradient is an oval.
    const double a_quarter_out = inner_level * (1.0 - 0.25 * 0.25 * (3.0 - 2.0 * 0.25));
    const auto frame = read_frame();

    // Rounding alone would give a whole number here.
    EXPECT_NEAR(mean_level(frame, 110, 50), inner_level - 0.33, 0.15);
    EXPECT_NEAR(mean_level(frame, 150, 50), a_quarter_out, 0.3);
    EXPECT_NEAR(mean_level(frame, 100, 25), a_quarter_out, 0.3);
}

TEST_F(ShadedBackground, FollowsItsParametersAndHighContrast)
{
    const auto is_black = [this] { return test::count_pixels(read_frame(), juce::Colours::black, 0) == 200 * 100; };

    test::apply_params(master, "origin_x=0.1 origin_y=0.25 radius_01=0.5");
    const auto frame = read_frame();
    // The origin lies at 0.1 of 200 and 0.25 of 100, which is 20, 25. The second point is 55 of
    // 100 pixels below it, and 0.55 is beyond the radius of 0.5, so it is black.
    EXPECT_NEAR(mean_level(frame, 20, 25), inner_level, 0.5);
    EXPECT_NEAR(mean_level(frame, 20, 80), 0.0, 0.5);

    editor.set_high_contrast(true);
    // The timer's handler picks up the contrast mode; calling it directly saves the wait.
    master.timerCallback();
    EXPECT_TRUE(is_black());

    editor.set_high_contrast(false);
    master.timerCallback();
    EXPECT_FALSE(is_black());

    test::apply_params(master, "radius_01=0");
    EXPECT_TRUE(is_black());
}

TEST_F(ShadedBackground, TakesTurnsWithTheSoftwarePainter)
{
    // While OpenGL draws the background, the software painter has to leave its area empty.
    EXPECT_TRUE(test::painted_bounds(own_painting(master)).isEmpty());

    master.set_open_gl(false);
    EXPECT_FALSE(master.is_active());
    EXPECT_EQ(probe.open_contexts, 0);
    EXPECT_TRUE(own_painting(master).getPixelAt(0, 0).isOpaque());

    const test::LogCapture log;
    EXPECT_TRUE(start_open_gl());
    EXPECT_TRUE(test::painted_bounds(own_painting(master)).isEmpty());
    // The card was already accepted during set-up, so starting again must not announce it a second
    // time.
    EXPECT_FALSE(log.contains("detected supported card"));
}

TEST_F(ShadedBackground, RenderersMayComeAndGoWhileFramesAreDrawn)
{
    for (int round = 0; round < 10; ++round)
    {
        // Destroyed at the end of each round, which detaches it from a master that goes on
        // drawing.
        test::GlProbe visitor;
        master.addAndMakeVisible(visitor);
        visitor.attach_to_ogl_master();
        EXPECT_TRUE(master.has_gl_renderer(visitor));
        visitor.run_in_frame([] {});
        test::apply_params(master, "origin_x=0." + juce::String(round));
    }
    probe.run_in_frame([] {});
}
} // namespace zelk
