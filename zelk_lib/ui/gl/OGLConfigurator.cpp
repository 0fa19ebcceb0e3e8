/*
 * Attaches the OpenGL context to a component and takes it back when the driver falls short.
 * set_open_gl() starts an attempt on the message thread; the render thread then calls
 * check_capabilities(), which sets the flags or refuses. The flags are atomic because both threads
 * use them. A context that could not be made does not reach that check, so
 * detach_if_creation_failed() looks for it instead.
 */
#include "zelk_lib/ui/gl/OGLConfigurator.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/platform/OpenGl.h"
#include "zelk_lib/ui/gl/GlDiagnostics.h"
#include "zelk_lib/ui/gl/OGLCapabilityTester.h"

namespace zelk
{
using namespace juce::gl;

namespace
{
constexpr int least_major_version = 3;
} // namespace

OGLConfigurator::OGLConfigurator(juce::OpenGLContext& context)
    : _context(context),
      _detach_weakly(weakly(this, [this] { _context.detach(); }))
{
}

OGLConfigurator::~OGLConfigurator()
{
    _context.detach();
}

void OGLConfigurator::set_open_gl(bool enabled, juce::OpenGLRenderer* renderer, juce::Component& target)
{
    _disabled = !enabled;
    log_static(enabled ? "open_gl enabled in plugin settings - trying to activate opengl."
                       : "open_gl disabled in plugin settings - not trying to activate opengl.");
    // Detaching comes first even when switching on, because JUCE wants the version and the
    // renderer set before a context is attached.
    _context.detach();
    if (!enabled)
        return;

    log_static("[GL] Trying to activate ... ");
    if (!platform::can_ask_for_open_gl())
        return _refuse();

    configure_context(target);
    _context.setRenderer(renderer);
    _context.attachTo(target);
    log_static("[GL] Masterlayout has been set as renderer.");
}

void OGLConfigurator::detach_if_creation_failed()
{
    auto* target = _context.getTargetComponent();
    // The target already holds the context, yet there is no native one behind it. A target that
    // has not been given the context yet is left alone.
    if (target != nullptr && juce::OpenGLContext::getContextAttachedTo(*target) != nullptr && !_context.isAttached())
    {
        _refuse();
        _context.detach();
    }
}

void OGLConfigurator::configure_context(juce::Component&)
{
    _context.setOpenGLVersionRequired(juce::OpenGLContext::openGL3_2);
    _context.setTextureMagnificationFilter(juce::OpenGLContext::linear);
    _context.setComponentPaintingEnabled(true);
    _context.setContinuousRepainting(false);
}

bool OGLConfigurator::check_capabilities()
{
    // JUCE looks up GL functions at run time, so the pointer is null if the driver lacks the
    // function. Just the major version counts: 2 is refused, 3 passes.
    if (!_context.isActive() || gl_integer(GL_MAJOR_VERSION) < least_major_version || glBindVertexArray == nullptr)
    {
        _refuse();
        log_gpu_info_once();
        juce::MessageManager::callAsync(_detach_weakly); // Detaching waits for this thread.
        return false;
    }

    // The exchange logs support once, and again only after a refusal has cleared the flag.
    if (!_capable.exchange(true))
    {
        log_static("[GL] detected supported card and driver:");
        log_gpu_info_once();
    }
    _context_created = true;
    return true;
}

void OGLConfigurator::enable_debug_output()
{
    const bool is_debug_context = (static_cast<GLenum>(gl_integer(GL_CONTEXT_FLAGS)) & GL_CONTEXT_FLAG_DEBUG_BIT) != 0;
    log_static(is_debug_context ? "[GL] context DEBUG? YES" : "[GL] context DEBUG? NO");

    if (!juce::OpenGLHelpers::isExtensionSupported("GL_KHR_debug"))
        return;
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous output runs the callback inside the GL call that caused the message.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(gl_debug_message_callback, nullptr);
    glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_TRUE);
}

bool OGLConfigurator::run_feature_tests() const
{
    using enum OGLCapabilityTester::Test;
    return OGLCapabilityTester({ offscreen, points, image }, _context)._run_tests();
}

void OGLConfigurator::_refuse()
{
    _capable = false;
    log_static("[GL] forcibly removed context because card/version is not supported:");
}
} // namespace zelk
