#include "zelk_lib/ui/widgets/CornerResizer.h"

namespace zelk
{
namespace
{
/// Where each ridge starts, as a share of the way to the corner.
constexpr float ridge_positions[] = { 0.0f, 0.3f, 0.6f, 0.9f };
} // namespace

CornerResizer::CornerResizer(EditorContext& editor) : Layoutable(editor, *this)
{
    add_float_param("line_thickness", _line_thickness);
}

void CornerResizer::paint(juce::Graphics& g)
{
    const auto right = static_cast<float>(getWidth());
    const auto bottom = static_cast<float>(getHeight());
    const auto size = std::min(right, bottom);
    const auto thickness = size * _line_thickness;

    // The lines run a pixel past the edges, which hides their ends.
    const auto draw_diagonal = [&](float from_corner, const NamedColour& colour)
    {
        g.setColour(colour.get());
        g.drawLine(right - from_corner, bottom + 1.0f, right + 1.0f, bottom - from_corner, thickness);
    };

    for (const auto position : ridge_positions)
    {
        const auto from_corner = size * (1.0f - position);
        draw_diagonal(from_corner, _light_clr);
        draw_diagonal(from_corner - thickness, _dark_clr);
    }
}
} // namespace zelk
