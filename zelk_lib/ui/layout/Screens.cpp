/*
 * Looks displays up through the framework's list and handles the case that it is empty.
 */
#include "zelk_lib/ui/layout/Screens.h"

namespace zelk::screens
{
bool exist()
{
    return !juce::Desktop::getInstance().getDisplays().displays.isEmpty();
}

std::optional<juce::Rectangle<int>> user_area_of(const juce::Component& component)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(component.getScreenBounds());
    if (display == nullptr)
        return std::nullopt;
    return display->userArea;
}

void show_menu(const juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
{
    // `showMenuAsync` is not const, hence the copy of the menu.
    if (exist())
        juce::PopupMenu(menu).showMenuAsync(options);
}
} // namespace zelk::screens
