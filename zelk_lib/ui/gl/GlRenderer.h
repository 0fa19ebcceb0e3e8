#pragma once

#include <juce_opengl/juce_opengl.h>

namespace zelk
{
class OGL_Layout;

/// The mix-in of a component that draws into the master layout's OpenGL frames: over the background, and under all
/// that is painted the usual way.
class GlRenderer
{
public:
    explicit GlRenderer(juce::Component& self) : _self(self) {}

    /// By now it must be detached, or the OpenGL thread could call into an object that is half gone.
    virtual ~GlRenderer() { jassert(_ogl_master == nullptr); }

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Message thread -------------------------------------------------------------------------------------------------

    /// Registers with the nearest master layout among the component's parents, if there is one.
    void attach_to_ogl_master();

    /// Waits for a frame that is being drawn. Call it first in the subclass's destructor.
    void detach_from_ogl_master();

    virtual void gl_registered() {}

    // With the context current ---------------------------------------------------------------------------------------

    virtual void gl_context_created(juce::OpenGLContext&) {}
    virtual void render_gl() = 0;
    virtual void gl_context_closing() {}

private:
    friend class OGL_Layout;

    juce::Component& _self;
    OGL_Layout* _ogl_master = nullptr;
};
} // namespace zelk
