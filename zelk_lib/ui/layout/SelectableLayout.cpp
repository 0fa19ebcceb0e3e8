/*
 * Adds selection marks to a layout: the group reports a change, the layout repaints, and `paint`
 * asks `is_selected` whether to draw them.
 */
#include "zelk_lib/ui/layout/SelectableLayout.h"

namespace zelk
{
namespace
{
void draw_corner_marks(juce::Graphics& g, juce::Rectangle<float> area)
{
    const float side = std::min(area.getWidth(), area.getHeight());
    const float thickness = std::max(1.0f, side / 15.0f);
    const float arm = 0.2f * side;

    // The arms are negative at the right and bottom edges, so that all marks point inwards.
    for (const auto& [x, arm_x] : { std::pair(area.getX(), arm), std::pair(area.getRight(), -arm) })
    {
        for (const auto& [y, arm_y] : { std::pair(area.getY(), arm), std::pair(area.getBottom(), -arm) })
        {
            g.drawLine(x, y, x + arm_x, y, thickness);
            g.drawLine(x, y, x, y + arm_y, thickness);
        }
    }
}
} // namespace

template <typename BaseLayout>
SelectableLayout<BaseLayout>::SelectableLayout(EditorContext& editor)
    : BaseLayout(editor),
      Selectable(this->component())
{
    this->add_float_param("sel_frame", _sel_frame);
    this->add_colour_param("sel_clr", sel_clr);
}

template <typename BaseLayout>
void SelectableLayout<BaseLayout>::paint(juce::Graphics& g)
{
    if (is_selected())
    {
        g.setColour(sel_clr.get());
        draw_corner_marks(g, this->getLocalBounds().toFloat());
    }

    this->paint_frame(g);
}

template <typename BaseLayout>
void SelectableLayout<BaseLayout>::on_selection_changed(bool)
{
    this->repaint();
}

// The member functions are defined only in this file, so another base layout needs an
// instantiation here and an extern declaration in the header.
template class SelectableLayout<V_Layout>;
template class SelectableLayout<H_Layout>;
} // namespace zelk
