#pragma once

#include "zelk_lib/core/Receiver.h"

#include <juce_opengl/juce_opengl.h>

#include <atomic>
#include <functional>

namespace zelk
{
/// Decides whether OpenGL is used: it attaches a context when the setting asks for one, and takes it away again when
/// the card or its driver is not up to it.
class OGLConfigurator : private Receiver
{
public:
    /// The context must outlive the configurator, which detaches it at the latest when it goes.
    explicit OGLConfigurator(juce::OpenGLContext& context);
    ~OGLConfigurator() override;

    /// OpenGL is switched on and the card has passed its check. Any thread.
    [[nodiscard]] bool is_active() const noexcept { return _capable && !_disabled; }

    /// It is active, and has a window to draw into now. Any thread.
    [[nodiscard]] bool is_rendering() const noexcept { return _context_created && is_active(); }

    // Message thread -------------------------------------------------------------------------------------------------

    void set_open_gl(bool enabled, juce::OpenGLRenderer* renderer, juce::Component& target);

    /// A target whose context could not be made shows nothing at all, and the framework tells nobody. Call this now
    /// and then to hand such a target back to software painting.
    void detach_if_creation_failed();

    // OpenGL thread, for the renderer's callbacks --------------------------------------------------------------------

    /// Call first for every new context. After false the context is on its way out, and must not be drawn with.
    [[nodiscard]] bool check_capabilities();

    /// Has the driver's complaints logged.
    static void enable_debug_output();

    [[nodiscard]] bool run_feature_tests() const;

    void on_context_closing() noexcept { _context_created = false; }

protected:
    virtual void configure_context(juce::Component& target);

private:
    void _refuse();

    juce::OpenGLContext& _context;
    std::function<void()> _detach_weakly; ///< made beforehand, for the OpenGL thread to post
    std::atomic<bool> _context_created = false;
    std::atomic<bool> _disabled = false;
    std::atomic<bool> _capable = false;
};
} // namespace zelk
