#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/gl/OGLConfigurator.h"
#include "zelk_lib/ui/layout/Layered_Layout.h"

#include <functional>
#include <memory>
#include <mutex>

namespace zelk
{
class GlRenderer;
class QuadRenderer;
class RadialGradientShader;

/// The editor's master layout, in which every child gets the whole area. It owns the OpenGL context and draws the
/// background: with a shader while OpenGL runs, and in software otherwise. Message thread only, but where noted.
class OGL_Layout : public Layered_Layout,
                   public juce::DragAndDropContainer,
                   public juce::Timer,
                   private juce::OpenGLRenderer,
                   private Logging
{
public:
    OGL_Layout(EditorContext& editor, bool open_gl_enabled);
    ~OGL_Layout() override;

    /// Switching on is a request: OpenGL starts once the layout has a window, and only if the card passes its tests.
    void set_open_gl(bool enabled);

    /// OpenGL is switched on and the card has passed its check. Any thread.
    [[nodiscard]] bool is_active() const noexcept { return _configurator.is_active(); }

    void add_gl_renderer(GlRenderer& renderer);
    void remove_gl_renderer(GlRenderer& renderer);

    /// Any thread.
    [[nodiscard]] bool has_gl_renderer(GlRenderer& renderer) const { return _gl_renderers.contains(&renderer); }

    /// The software counterpart of the shader's gradient, for a background painter to call. It is drawn once for each
    /// size, scale and set of colours, and copied from then on.
    void paint_gradient(juce::Graphics& g);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    void on_params_applied() override { _publish_gradient(); }
    void on_colours_reloaded() override { _publish_gradient(); }

    /// Paints the background while OpenGL does not. Without one it is a plain colour.
    std::function<void(juce::Graphics&, OGL_Layout&)> background_painter;

private:
    /// All that the OpenGL thread knows of the layout.
    struct Gradient
    {
        juce::Colour inner, outer;
        juce::Point<float> origin;
        float radius = 0.0f;
        bool high_contrast = false;

        bool operator==(const Gradient&) const = default;
    };

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

    /// What the software gradient's picture depends on.
    struct SoftwareGradient
    {
        juce::Rectangle<int> pixels;
        float scale = 1.0f;
        juce::ColourGradient fill;

        bool operator==(const SoftwareGradient&) const = default;
    };

    void _publish_gradient();
    [[nodiscard]] Gradient _published_gradient() const;
    void _render_background();
    void _for_each_gl_renderer(const std::function<void(GlRenderer&)>& call) const;

    NamedColour _panel_back_clr { "panel_back_clr" };
    NamedColour _inner_gradient_color { "inner_gradient_color" };
    NamedColour _outer_gradient_color { "outer_gradient_color" };
    float _origin_x = 0.5f, _origin_y = 0.5f, _radius_01 = 1.0f;

    SoftwareGradient _drawn_gradient;
    juce::Image _gradient_picture;

    bool _was_foreground = false;
    int _repaint_countdown = -1;

    // Shared with the OpenGL thread.
    mutable std::mutex _gradient_mutex;
    Gradient _gradient;
    juce::Array<GlRenderer*, juce::CriticalSection> _gl_renderers;
    std::function<void()> _switch_off_weakly;

    // Present while there is a context that has passed its check.
    std::unique_ptr<QuadRenderer> _quad;
    std::unique_ptr<RadialGradientShader> _gradient_shader;

    juce::OpenGLContext _context;
    OGLConfigurator _configurator { _context };
};
} // namespace zelk
