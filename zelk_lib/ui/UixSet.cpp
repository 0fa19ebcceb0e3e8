/*
 * Links each connector to its set and releases them one by one, since a vector's own clear fixes
 * no order.
 */
#include "zelk_lib/ui/UixSet.h"

namespace zelk
{
void UixSet::add(std::unique_ptr<Uix> uix)
{
    uix->owner = this;
    _uixes.emplace_back(std::move(uix));
}

void UixSet::clear()
{
    for (auto& uix : _uixes)
        uix.reset();
    _uixes.clear();
    _uixes.shrink_to_fit();
}
} // namespace zelk
