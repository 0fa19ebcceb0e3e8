/*
 * Draws the lamp as a disc with a rim, flat or shaded by a linear gradient from top left to bottom
 * right.
 */
#include "zelk_lib/ui/widgets/SimpleLed.h"

namespace zelk
{
namespace
{
constexpr float dome_darkening = 0.8f;
constexpr float rim_px = 1.0f;
} // namespace

SimpleLed::SimpleLed(EditorContext& editor) : Layoutable(editor, *this)
{
    add_colour_param("on_clr", _on_clr);
    add_colour_param("shine_clr", _shine_clr);
    add_float_param("pseudo_3D", _pseudo_3d);
}

void SimpleLed::paint(juce::Graphics& g)
{
    // The rim's stroke is centred on the disc's edge, so the inset keeps its outer half inside the
    // component.
    const auto disc = fit_square(getLocalBounds(), 0.0f, 0.0f).toFloat().reduced(rim_px);

    if (disc.isEmpty())
        return;

    const auto colour = _on_clr.get();

    if (is_flag_set(_pseudo_3d))
        g.setGradientFill({ colour, disc.getTopLeft(), colour.darker(dome_darkening), disc.getBottomRight(), false });
    else
        g.setColour(colour);

    g.fillEllipse(disc);
    g.setColour(_shine_clr.get());
    g.drawEllipse(disc, rim_px);
}
} // namespace zelk
