#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/// What tests read off menus and components.
namespace zelk::test
{
/// The texts of a menu's items joined by `between`: sub-menus as "title[items]", separators as "-", headers as
/// "#title", and a ticked item followed by "*".
inline juce::String describe(const juce::PopupMenu& menu, const juce::String& between = " ")
{
    juce::StringArray items;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            items.add("-");
        else if (item.isSectionHeader)
            items.add("#" + item.text);
        else if (!item.isEnabled)
            items.add("~" + item.text);
        else if (item.subMenu != nullptr)
            items.add(item.text + "[" + describe(*item.subMenu, between) + "]");
        else
            items.add(item.text + (item.isTicked ? "*" : ""));
    }
    return items.joinIntoString(between);
}

/// The first component below `root`, itself included, of the type that meets the condition; null when there is none.
template <typename Wanted, typename Condition>
Wanted* find_descendant(juce::Component& root, const Condition& condition)
{
    if (auto* found = dynamic_cast<Wanted*>(&root); found != nullptr && condition(*found))
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = find_descendant<Wanted>(*child, condition))
            return found;
    return nullptr;
}
} // namespace zelk::test
