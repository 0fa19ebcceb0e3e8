/*
 * Stores whether the editor shows and signals real changes only, after storing, so handlers read
 * the new state.
 */
#include "zelk_lib/ui/layout/EditorContext.h"

#include <utility>

namespace zelk
{
void EditorContext::set_showing(bool showing)
{
    if (std::exchange(_is_showing, showing) != showing)
        _on_showing_changed.emit();
}
} // namespace zelk
