#pragma once

#include <juce_opengl/juce_opengl.h>

#include <set>

namespace zelk
{
/// Draws small scenes off screen and looks at the result, since drivers promise more than they do.
/// OpenGL thread only, with the context current.
class OGLCapabilityTester
{
public:
    /// In the order in which they run.
    enum class Test
    {
        offscreen, ///< a frame buffer of full HD size is complete
        points,    ///< a large point sprite is drawn
        image,     ///< a texture reaches a shader
    };

    OGLCapabilityTester(std::set<Test> tests, const juce::OpenGLContext& context);

    /// Whether all tests pass. The first that fails ends the run.
    [[nodiscard]] bool _run_tests() const;

private:
    [[nodiscard]] bool _passes(Test test) const;
    [[nodiscard]] static bool _test_offscreen();
    [[nodiscard]] bool _test_points() const;
    [[nodiscard]] bool _test_image() const;

    std::set<Test> _tests;
    const juce::OpenGLContext& _context;
};
} // namespace zelk
