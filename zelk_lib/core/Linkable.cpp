#include "zelk_lib/core/Linkable.h"

#include <algorithm>

namespace zelk
{
Linkable::~Linkable()
{
    _unlink_all();
}

void Linkable::link(Linkable* a, Linkable* b)
{
    b->_partners.push_back(a);
    a->_partners.push_back(b);

    if (b->_on_link)
        b->_on_link(a);
    if (a->_on_link)
        a->_on_link(b);
}

void Linkable::unlink_all()
{
    _unlink_all();
}

void Linkable::_unlink_all()
{
    // One link at a time, so both sides agree whenever a callback runs: it may destroy further partners.
    while (!_partners.empty())
    {
        auto* partner = _partners.front();
        _partners.erase(_partners.begin());
        partner->_partners.erase(std::ranges::find(partner->_partners, this));

        if (partner->_on_unlink)
            partner->_on_unlink(this);
        if (_on_unlink)
            _on_unlink(partner);
    }
}
} // namespace zelk
