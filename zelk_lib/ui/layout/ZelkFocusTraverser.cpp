#include "zelk_lib/ui/layout/ZelkFocusTraverser.h"

#include <algorithm>

namespace zelk
{
namespace
{
void collect_stops(const juce::Component& parent, std::vector<juce::Component*>& stops, bool for_keyboard)
{
    for (auto* child : parent.getChildren())
    {
        if (for_keyboard && !(child->isVisible() && child->isEnabled()))
            continue;

        // Only a component that is disabled itself loses its stop, not one inside a disabled parent.
        const bool disabled = parent.isEnabled() && !child->isEnabled();

        // A focus container is a stop of its own, and so is a widget that takes the focus.
        const bool takes_focus = child->getWantsKeyboardFocus() && !disabled;
        if (takes_focus || (child->isFocusContainer() && child->isVisible()))
            stops.push_back(child);
        else if (!child->isFocusContainer())
            collect_stops(*child, stops, for_keyboard);
    }
}
} // namespace

juce::Component* ZelkFocusTraverser::getDefaultComponent(juce::Component* parent)
{
    const auto stops = getAllComponents(parent);
    return stops.empty() ? nullptr : stops.front();
}

juce::Component* ZelkFocusTraverser::getNextComponent(juce::Component* current)
{
    return _step(current, 1);
}

juce::Component* ZelkFocusTraverser::getPreviousComponent(juce::Component* current)
{
    return _step(current, -1);
}

std::vector<juce::Component*> ZelkFocusTraverser::getAllComponents(juce::Component* parent)
{
    std::vector<juce::Component*> stops;
    if (parent != nullptr)
        collect_stops(*parent, stops, _for_keyboard);
    return stops;
}

juce::Component* ZelkFocusTraverser::_step(juce::Component* current, int direction)
{
    if (current == nullptr)
        return nullptr;

    const auto stops = getAllComponents(current->findFocusContainer());
    const auto found = std::ranges::find(stops, current);
    if (found == stops.end())
        return nullptr;

    const auto count = std::ssize(stops);
    return stops[static_cast<size_t>((found - stops.begin() + direction + count) % count)];
}
} // namespace zelk
