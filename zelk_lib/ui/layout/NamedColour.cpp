/*
 * Resolves a colour's name through the ColourRegistry and caches the result.
 */
#include "zelk_lib/ui/layout/NamedColour.h"

#include "zelk_lib/ui/layout/ColourRegistry.h"

namespace zelk
{
NamedColour::NamedColour() : NamedColour(ColourRegistry::not_set) {}

NamedColour::NamedColour(juce::String colour_name) : name(std::move(colour_name))
{
    _refresh();
}

juce::Colour NamedColour::get() const
{
    // `name` is public and can change without notice, so it is compared with the name last looked
    // up. High-contrast colours bypass the cache.
    if (name != _resolved_name)
        _refresh();

    const auto& registry = ColourRegistry::instance();
    return registry.high_contrast ? registry.get_hcm_colour(name) : _colour;
}

bool NamedColour::is_set() const
{
    return name != ColourRegistry::not_set;
}

void NamedColour::_refresh() const
{
    _colour = ColourRegistry::instance().get_colour(name);
    _resolved_name = name;
}
} // namespace zelk
