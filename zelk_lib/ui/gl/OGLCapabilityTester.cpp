/*
 * Runs the chosen driver tests on the current context and reports one yes or no. The first kind
 * only asks whether a large frame buffer can be completed; the other two draw red into a small one
 * and read pixels back. The small buffer is a local object, so leaving a test, early or not,
 * deletes it and sends drawing back to frame buffer 0.
 */
#include "zelk_lib/ui/gl/OGLCapabilityTester.h"

#include "zelk_lib/ui/gl/DebugShader.h"
#include "zelk_lib/ui/gl/OffScreenRenderer.h"
#include "zelk_lib/ui/gl/PointShader.h"
#include "zelk_lib/ui/gl/PointsMesh.h"
#include "zelk_lib/ui/gl/QuadRenderer.h"
#include "zelk_lib/ui/gl/Texture.h"

#include <algorithm>

namespace zelk
{
using namespace juce::gl;

namespace
{
constexpr int full_hd_width = 1920;
constexpr int full_hd_height = 1080;
constexpr int scene_size = 100;

constexpr float sprite_size = 1000.0f;
constexpr float sprite_shape = 1.03f;

// The sprite's limit is lower because its opacity falls from the centre. At the corner pixel the
// doubled distance is about 0.0014 of the sprite, so red still comes to about 254.7.
constexpr int least_red_of_sprite = 200;
constexpr int least_red_of_texture = 250;
constexpr int most_green_or_blue = 5;

/// Looks at a square in the lower left corner of the bound frame buffer.
bool is_drawn_red(int size, int least_red)
{
    const juce::Image image = read_gl_pixels(size, size);
    for (int index = 0; index < size * size; ++index)
    {
        const juce::Colour pixel = image.getPixelAt(index % size, index / size);
        if (pixel.getRed() < least_red || std::max(pixel.getGreen(), pixel.getBlue()) > most_green_or_blue)
            return false;
    }
    return true;
}

void draw_as_sprites(const PointsMesh& mesh)
{
    glEnable(GL_BLEND);
    // Colour is weighted by the sprite's opacity, so over the cleared black a faint spot reads
    // back as a darker red.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_PROGRAM_POINT_SIZE);
    mesh.draw();
    glDisable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_BLEND);
}
} // namespace

OGLCapabilityTester::OGLCapabilityTester(std::set<Test> tests, const juce::OpenGLContext& context)
    : _tests(std::move(tests)),
      _context(context)
{
}

bool OGLCapabilityTester::_run_tests() const
{
    return std::ranges::all_of(_tests, [this](Test test) { return _passes(test); });
}

bool OGLCapabilityTester::_passes(Test test) const
{
    switch (test)
    {
        case Test::offscreen: return _test_offscreen();
        case Test::points: return _test_points();
        case Test::image: return _test_image();
    }
    return false;
}

bool OGLCapabilityTester::_test_offscreen()
{
    return OffScreenRenderer(full_hd_width, full_hd_height).is_valid();
}

bool OGLCapabilityTester::_test_points() const
{
    const OffScreenRenderer scene(scene_size, scene_size);
    scene.bind();
    scene.clear();

    PointShader shader(_context);
    if (!shader.is_valid())
        return false;
    shader.set_color(juce::Colours::red);
    shader.set_thickness(sprite_size);
    shader.set_intensity(1.0f);
    shader.set_shape(sprite_shape);

    // A point at 0 lands on the corner itself, so just a quarter of the sprite is in view, and the
    // corner pixel is the one closest to its centre.
    const PointsMesh::Point lower_left_corner[] = { { 0, 0 } };
    PointsMesh mesh(std::size(lower_left_corner));
    mesh.upload(lower_left_corner);
    draw_as_sprites(mesh);
    return is_drawn_red(1, least_red_of_sprite);
}

bool OGLCapabilityTester::_test_image() const
{
    const OffScreenRenderer scene(scene_size, scene_size);
    scene.bind();
    scene.clear();

    Texture::Pixels pixels;
    pixels.fill({ 255, 0, 0 });
    const Texture texture(&pixels);
    const DebugShader shader(_context);
    if (!texture.is_valid() || !shader.is_valid())
        return false;

    texture.bind_texture();
    shader.use();
    // The quad fills the viewport that clear() set, so all 10,000 pixels must come out red.
    QuadRenderer().draw();
    return is_drawn_red(scene_size, least_red_of_texture);
}
} // namespace zelk
