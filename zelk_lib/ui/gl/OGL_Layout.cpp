#include "zelk_lib/ui/gl/OGL_Layout.h"

#include "zelk_lib/platform/System.h"
#include "zelk_lib/ui/gl/GlRenderer.h"
#include "zelk_lib/ui/gl/QuadRenderer.h"
#include "zelk_lib/ui/gl/RadialGradientShader.h"

#include <utility>

namespace zelk
{
namespace
{
constexpr int timer_interval_ms = 100;

/// A window that OpenGL draws is not always told when it has been drawn over.
constexpr int full_repaint_interval_ms = 2000;
} // namespace

OGL_Layout::OGL_Layout(EditorContext& editor, bool open_gl_enabled)
    : Layered_Layout(editor),
      _switch_off_weakly(weakly(this, [this] { set_open_gl(false); }))
{
    add_float_param("radius_01", _radius_01);
    add_float_param("origin_x", _origin_x);
    add_float_param("origin_y", _origin_y);

    set_open_gl(open_gl_enabled);
    startTimer(timer_interval_ms);
}

OGL_Layout::~OGL_Layout()
{
    _context.detach();
    _for_each_gl_renderer([](GlRenderer& renderer) { renderer._ogl_master = nullptr; });
}

void OGL_Layout::set_open_gl(bool enabled)
{
    _publish_gradient();
    _configurator.set_open_gl(enabled, this, *this);
}

void OGL_Layout::add_gl_renderer(GlRenderer& renderer)
{
    if (has_gl_renderer(renderer))
        return;

    renderer.detach_from_ogl_master();
    renderer._ogl_master = this;
    _gl_renderers.add(&renderer);
    renderer.gl_registered();
}

void OGL_Layout::remove_gl_renderer(GlRenderer& renderer)
{
    if (_gl_renderers.removeAllInstancesOf(&renderer) > 0)
        renderer._ogl_master = nullptr;
}

void OGL_Layout::paint_gradient(juce::Graphics& g)
{
    if (getLocalBounds().isEmpty())
        return;

    const auto size = getLocalBounds().getBottomRight().toFloat();
    const auto origin = size * juce::Point(_origin_x, _origin_y);
    const auto rim = origin + size * (0.5f * _radius_01);
    if (rim == origin)
    {
        g.setColour(_outer_gradient_color.get());
        g.fillAll();
        return;
    }

    // A full repaint comes every two seconds, and a radial fill of the whole editor is most of its cost.
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const SoftwareGradient wanted { (getLocalBounds().toFloat() * scale).getSmallestIntegerContainer(),
                                    scale,
                                    { _inner_gradient_color.get(), origin, _outer_gradient_color.get(), rim, true } };
    if (wanted != _drawn_gradient || !_gradient_picture.isValid())
    {
        _drawn_gradient = wanted;
        // Opaque colours make an opaque picture, which copies faster.
        const bool opaque = wanted.fill.getColour(0).isOpaque() && wanted.fill.getColour(1).isOpaque();
        _gradient_picture = juce::Image(opaque ? juce::Image::RGB : juce::Image::ARGB, wanted.pixels.getWidth(),
                                        wanted.pixels.getHeight(), true);
        juce::Graphics picture(_gradient_picture);
        picture.addTransform(juce::AffineTransform::scale(scale));
        picture.setGradientFill(wanted.fill);
        picture.fillAll();
    }
    const juce::Graphics::ScopedSaveState state(g);
    g.setOpacity(1.0f);
    g.drawImageTransformed(_gradient_picture, juce::AffineTransform::scale(1.0f / scale));
}

void OGL_Layout::paint(juce::Graphics& g)
{
    if (_configurator.is_rendering())
        return;

    if (background_painter)
        background_painter(g, *this);
    else
        g.fillAll(_panel_back_clr.get());
}

void OGL_Layout::resized()
{
    Layered_Layout::resized();
    _publish_gradient();
}

void OGL_Layout::timerCallback()
{
    const bool is_foreground = platform::host_is_in_foreground();
    if (!std::exchange(_was_foreground, is_foreground) && is_foreground)
        repaint();

    if (--_repaint_countdown < 0)
    {
        _repaint_countdown = full_repaint_interval_ms / timer_interval_ms;
        repaint();
    }

    _publish_gradient();
    _configurator.detach_if_creation_failed();
}

void OGL_Layout::newOpenGLContextCreated()
{
    // The framework leaves a new context current on its render thread when that thread gives up the frame that set
    // it up (another editor closing makes it do so), and binds it again before it draws. An editor closed meanwhile
    // destroys its context while it is still current there, and the driver crashes on that thread's next bind. So
    // the context is given up here, at the end of its set-up.
    const juce::ScopeGuard release_context { [] { juce::OpenGLContext::deactivateCurrentContext(); } };

    log("[GL] created context with supported shader language version: "
        + juce::String(juce::OpenGLShaderProgram::getLanguageVersion()));
    if (!_configurator.check_capabilities())
        return;

    OGLConfigurator::enable_debug_output();
    _quad = std::make_unique<QuadRenderer>();
    _gradient_shader = std::make_unique<RadialGradientShader>(_context);
    if (!_gradient_shader->is_valid() || !_configurator.run_feature_tests())
        juce::MessageManager::callAsync(_switch_off_weakly);

    _for_each_gl_renderer([this](GlRenderer& renderer) { renderer.gl_context_created(_context); });
}

void OGL_Layout::renderOpenGL()
{
    if (_gradient_shader == nullptr || !_gradient_shader->is_valid())
        return;

    _render_background();
    if (is_active())
        _for_each_gl_renderer(&GlRenderer::render_gl);
}

void OGL_Layout::openGLContextClosing()
{
    log_static("[GL] Closing context");
    _configurator.on_context_closing();
    if (_quad != nullptr)
        _for_each_gl_renderer(&GlRenderer::gl_context_closing);

    _quad.reset();
    _gradient_shader.reset();
}

void OGL_Layout::_publish_gradient()
{
    const Gradient gradient {
        _inner_gradient_color.get(), _outer_gradient_color.get(), { _origin_x, _origin_y }, _radius_01, ui.high_contrast
    };
    if (gradient == _published_gradient())
        return;

    {
        const std::scoped_lock lock(_gradient_mutex);
        _gradient = gradient;
    }
    repaint();
}

OGL_Layout::Gradient OGL_Layout::_published_gradient() const
{
    const std::scoped_lock lock(_gradient_mutex);
    return _gradient;
}

void OGL_Layout::_render_background()
{
    // The framework has set the viewport to the layout's size in physical pixels, whatever scales the window.
    GLfloat viewport[4] = {};
    juce::gl::glGetFloatv(juce::gl::GL_VIEWPORT, viewport);
    const auto [left, bottom, width, height] = viewport;

    const Gradient gradient = _published_gradient();
    _gradient_shader->set_inner_color(gradient.inner);
    _gradient_shader->set_outer_color(gradient.outer);
    _gradient_shader->set_origin(gradient.origin.x, gradient.origin.y);
    _gradient_shader->set_display_dimensions(width, height);
    _gradient_shader->set_radius(gradient.radius);
    _gradient_shader->set_high_contrast_mode(gradient.high_contrast);
    _quad->draw();
}

void OGL_Layout::_for_each_gl_renderer(const std::function<void(GlRenderer&)>& call) const
{
    const juce::ScopedLock lock(_gl_renderers.getLock());
    for (GlRenderer* renderer : _gl_renderers)
        call(*renderer);
}
} // namespace zelk
