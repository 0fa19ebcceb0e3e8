/*
 * Paints the background and frame shared by the layouts, and picks out the children they arrange.
 */
#include "zelk_lib/ui/layout/Container.h"

namespace zelk
{
// ZelkComp is the first base, so the component already exists when Layoutable receives it.
Container::Container(EditorContext& editor) : Layoutable(editor, *this)
{
    add_colour_param("back_clr", back_clr);
}

void Container::paint(juce::Graphics& g)
{
    g.fillAll(back_clr.get());
    paint_frame(g);
}

std::vector<Layoutable*> Container::get_laid_out_children() const
{
    std::vector<Layoutable*> children;
    for (auto* child : getChildren())
        if (auto* layoutable = of(child))
            children.push_back(layoutable);
    return children;
}
} // namespace zelk
