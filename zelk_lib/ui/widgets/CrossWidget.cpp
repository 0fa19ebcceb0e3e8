/*
 * Draws two diagonals across a centred square, which `paint` takes from `get_cross_bounds`, so a
 * caller of that method gets the very area that is drawn.
 */
#include "zelk_lib/ui/widgets/CrossWidget.h"

namespace zelk
{
CrossWidget::CrossWidget(EditorContext& editor) : Layoutable(editor, *this)
{
    add_colour_param("cross_clr", _cross_clr);
    add_float_param("cross_size", _cross_size);
    add_float_param("line_w", _line_w);
    setRepaintsOnMouseActivity(true);
}

juce::Rectangle<float> CrossWidget::get_cross_bounds() const
{
    const auto square = fit_square(getLocalBounds(), 0.0f, 0.0f).toFloat();
    // Clamped to keep the cross inside: at 0.5, a widget of 40 by 20 gives a cross of 10.
    const auto side = square.getWidth() * juce::jlimit(0.0f, 1.0f, _cross_size);
    return square.withSizeKeepingCentre(side, side);
}

void CrossWidget::paint(juce::Graphics& g)
{
    const auto cross = get_cross_bounds();
    if (!cross.isEmpty())
    {
        // A small cross keeps a visible line: 5 * 0.12 is 0.6, drawn as 1.
        const auto thickness = std::max(1.0f, cross.getWidth() * _line_w);
        g.setColour(_cross_clr.get());
        g.drawLine({ cross.getTopLeft(), cross.getBottomRight() }, thickness);
        g.drawLine({ cross.getTopRight(), cross.getBottomLeft() }, thickness);
    }
    paint_frame(g);
}
} // namespace zelk
