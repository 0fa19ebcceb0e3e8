/*
 * Checks the OpenGL helpers: the feature tests that judge a driver, the removal of an unfit
 * context, the drawing of point meshes and the logging of driver messages. Broken drivers are
 * imitated by swapping the framework's function pointers inside a job, so the swap is made on the
 * thread that draws and undone before the job ends. The last test needs no context, because it
 * calls the message callback itself.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Messages.h"
#include "tests/support/Pixels.h"
#include "tests/ui/gl/GlWindow.h"
#include "zelk_lib/ui/gl/GlDiagnostics.h"
#include "zelk_lib/ui/gl/OGLCapabilityTester.h"
#include "zelk_lib/ui/gl/OffScreenRenderer.h"
#include "zelk_lib/ui/gl/PointShader.h"
#include "zelk_lib/ui/gl/PointsMesh.h"

namespace zelk
{
namespace
{
using namespace juce::gl;
using Renderers = test::OpenGlTest;
using Feature = OGLCapabilityTester::Test;

// What a broken driver does in place of its job.
GLenum KHRONOS_APIENTRY refuse_frame_buffer(GLenum)
{
    return GL_FRAMEBUFFER_UNSUPPORTED;
}

void KHRONOS_APIENTRY ignore_float_uniform(GLint, GLfloat) {}

void KHRONOS_APIENTRY sample_another_unit(GLint location, GLint unit)
{
    // A sampler meant for unit 0 reads unit 1 instead. The value goes through glUniform1iv, which
    // is not replaced, so the call does not come back here.
    ++unit;
    glUniform1iv(location, 1, &unit);
}

/// Until the end of the scope, the framework's pointer to a function of the driver leads elsewhere.
template <typename Function>
juce::ScopedValueSetter<Function> replace(const Function& function, std::type_identity_t<Function> replacement)
{
    // The setter puts the old pointer back when it is destroyed, so the caller has to keep it in a
    // named variable. The replacement takes no part in type deduction, which lets nullptr and
    // plain functions convert to the pointer's type.
    return { const_cast<Function&>(function), replacement };
}

bool passes(Feature feature)
{
    // Needs a current context, so it has to be called from a job.
    return OGLCapabilityTester({ feature }, *juce::OpenGLContext::getCurrentContext())._run_tests();
}
} // namespace

TEST_F(Renderers, EachFeatureTestNoticesItsKindOfBrokenDriver)
{
    probe.run_in_frame(
        []
        {
            const auto frame_buffers = replace(glCheckFramebufferStatus, refuse_frame_buffer);
            EXPECT_FALSE(passes(Feature::offscreen));
        });
    probe.run_in_frame(
        []
        {
            const auto point_sizes = replace(glUniform1f, ignore_float_uniform);
            EXPECT_FALSE(passes(Feature::points));
            // The other feature still passes with the same fault in place, so a failure points to
            // its own kind of defect.
            EXPECT_TRUE(passes(Feature::image));
        });
    probe.run_in_frame(
        []
        {
            const auto textures = replace(glUniform1i, sample_another_unit);
            EXPECT_FALSE(passes(Feature::image));
            EXPECT_TRUE(passes(Feature::points));
        });
}

TEST_F(Renderers, ACardWithoutVertexArraysIsRefusedAndItsContextTakenAway)
{
    auto& context = *juce::OpenGLContext::getContextAttachedTo(master);
    OGLConfigurator configurator(context);
    const test::LogCapture log;

    probe.run_in_frame(
        [&]
        {
            // A null pointer is how a function that the driver does not offer appears.
            const auto vertex_arrays = replace(glBindVertexArray, nullptr);
            EXPECT_FALSE(configurator.check_capabilities());
        });
    // The context is expected to be gone once the pending messages have been handled, so they run
    // before the checks.
    test::pump_messages();

    EXPECT_FALSE(configurator.is_active());
    EXPECT_FALSE(context.isAttached());
    EXPECT_TRUE(log.contains("forcibly removed context"));
}

TEST_F(Renderers, AMeshDrawsThePointsThatFitIntoIt)
{
    juce::Image image;
    probe.run_in_frame(
        [&]
        {
            const OffScreenRenderer scene(100, 100);
            scene.bind();
            scene.clear();

            PointShader shader(*juce::OpenGLContext::getCurrentContext());
            shader.set_color(juce::Colours::orange);
            shader.set_thickness(10.0f);

            // The range of 65536 spans the 100 pixels, so the points lie at 25, 75 and 50, 75 and
            // 75, 25, counted from the bottom. The mesh holds two, so the third is dropped.
            // Sprites of 10 pixels around the first two cover x 20 to 55 and, counted from the
            // top, y 20 to 30.
            const PointsMesh::Point points[] = { { 16384, 49152 }, { 32768, 49152 }, { 49152, 16384 } };
            PointsMesh mesh(2);
            mesh.upload(points);
            glDisable(GL_BLEND);
            // Without this, OpenGL ignores the point size that a vertex shader writes.
            glEnable(GL_PROGRAM_POINT_SIZE);
            mesh.draw();
            image = read_gl_pixels(100, 100);
        });

    EXPECT_EQ(test::bounds_of(image, juce::Colours::orange), juce::Rectangle(20, 20, 35, 10));
    EXPECT_EQ(image.getPixelAt(20, 20), juce::Colours::black) << "sprites are round";
}

TEST(GlDiagnostics, EachMessageOfTheDriverIsLoggedOnce)
{
    const test::LogCapture log;
    // A fresh text, so that no earlier message can have used up its one log line.
    const auto message = juce::Uuid().toString();
    for (int frame = 0; frame < 3; ++frame)
        for (const GLenum type : { GL_DEBUG_TYPE_PORTABILITY, GL_DEBUG_TYPE_PERFORMANCE, GL_DEBUG_TYPE_MARKER })
            gl_debug_message_callback(0, type, 0, 0, -1, message.toRawUTF8(), nullptr);

    // Nine calls leave three lines, one for each type. Types without a label of their own, such as
    // the marker, are logged as OTHER.
    for (const char* start : { "[GL] ERROR [PORTABILITY] ", "[GL] DEBUG [PERFORMANCE] ", "[GL] DEBUG [OTHER] " })
        EXPECT_EQ(log.count(start + message), 1) << start;
}
} // namespace zelk
