#pragma once

#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/gl/GlRenderer.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace zelk::test
{
/// A child of the master layout that runs test code in its frames.
class GlProbe : public juce::Component, public GlRenderer
{
public:
    GlProbe() : GlRenderer(static_cast<juce::Component&>(*this)) {}
    ~GlProbe() override { detach_from_ogl_master(); }

    /// Calls `job` on the OpenGL thread after the next background, and waits for it.
    void run_in_frame(std::function<void()> job);

    void gl_context_created(juce::OpenGLContext&) override { ++open_contexts; }
    void gl_context_closing() override { --open_contexts; }
    void render_gl() override;

    std::atomic<int> open_contexts = 0;

private:
    std::function<void()> _job;
    std::atomic<bool> _job_pending = false;
};

/// A master layout of 200 by 100 pixels with the editor's background painter and a probe, in a window of its own.
struct GlWindow
{
    GlWindow();

    /// Switches OpenGL on and waits for the verdict: true when it runs.
    bool start_open_gl();

    /// The background of the next frame, as the shader draws it.
    [[nodiscard]] juce::Image read_frame();

    TestEditor editor;
    OGL_Layout master { editor, false };
    GlProbe probe;
};

/// For tests that need OpenGL running; they are skipped where it does not.
class OpenGlTest : public testing::Test, protected GlWindow
{
protected:
    void SetUp() override;
};
} // namespace zelk::test
