/*
 * Gives each laid-out child the layout's full local bounds on resizing.
 */
#include "zelk_lib/ui/layout/Layered_Layout.h"

namespace zelk
{
void Layered_Layout::resized()
{
    for (auto* child : get_laid_out_children())
        set_layout_bounds(child->component(), getLocalBounds());
}
} // namespace zelk
