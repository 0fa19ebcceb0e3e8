/*
 * Links a component to its group and lets a dying member leave it.
 */
#include "zelk_lib/ui/layout/Selectable.h"

#include "zelk_lib/ui/layout/SelectionGroup.h"

namespace zelk
{
Selectable::~Selectable()
{
    // `detach` still calls the component, so that base must outlive this one.
    if (_group != nullptr)
        _group->detach(*this);
}

bool Selectable::is_selected() const noexcept
{
    return _group != nullptr && _group->get_selected() == this;
}
} // namespace zelk
