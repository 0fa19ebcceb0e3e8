/*
 * Gives tests a window whose background OpenGL draws, and a way to run code within its frames. A
 * job passes from the test to the OpenGL thread through the probe's pending flag, while the test
 * pumps messages until the flag falls. Reading a frame back is such a job too, so OpenGL has to be
 * running first.
 */
#include "tests/ui/gl/GlWindow.h"

#include "tests/support/Messages.h"
#include "zelk_lib/ui/gl/OffScreenRenderer.h"

namespace zelk::test
{
void GlProbe::run_in_frame(std::function<void()> job)
{
    _job = std::move(job);
    // Set after the job is stored, because the flag is what tells the OpenGL thread that it may
    // use it.
    _job_pending = true;
    getParentComponent()->repaint();
    ASSERT_TRUE(pump_until([this] { return !_job_pending; }));
}

void GlProbe::render_gl()
{
    if (!_job_pending)
        return;
    _job();
    // Cleared after the job has run, so the waiting test finds its results complete.
    _job_pending = false;
}

GlWindow::GlWindow()
{
    master.background_painter = [](juce::Graphics& g, OGL_Layout& layout) { layout.paint_gradient(g); };
    master.addAndMakeVisible(probe);
    probe.attach_to_ogl_master();

    master.setSize(200, 100);
    master.setVisible(true);
    master.addToDesktop(juce::ComponentPeer::windowIsTemporary);
}

bool GlWindow::start_open_gl()
{
    const auto is_attached = [this] { return juce::OpenGLContext::getContextAttachedTo(master) != nullptr; };

    master.set_open_gl(true);
    // Either outcome ends the wait: a refused context is detached, an accepted one reaches the
    // probe.
    EXPECT_TRUE(pump_until([&] { return !is_attached() || probe.open_contexts > 0; }));
    pump_messages();
    return is_attached();
}

juce::Image GlWindow::read_frame()
{
    juce::Image frame;
    probe.run_in_frame([&frame, size = master.getLocalBounds()]
                       { frame = read_gl_pixels(size.getWidth(), size.getHeight()); });
    return frame;
}

void OpenGlTest::SetUp()
{
    if (!start_open_gl())
        GTEST_SKIP() << "OpenGL does not run here";
}
} // namespace zelk::test
