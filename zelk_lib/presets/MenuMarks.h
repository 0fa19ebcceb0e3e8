#pragma once

#include <juce_core/juce_core.h>

// The text of a pop-up menu item may end in marks, which the look-and-feel strips before it draws the item.

namespace zelk
{

/// Gives the item a mark in the tick column even while it is not ticked, in its active colours when `active`.
[[nodiscard]] juce::String add_menu_marks(const juce::String& text, bool active);

[[nodiscard]] juce::String add_all_menu_marks(const juce::String& text);

/// Returns the text without its marks. An item that carries none has no `mark` and is `active`.
[[nodiscard]] juce::String strip_menu_marks(const juce::String& text, bool& mark, bool& active);

} // namespace zelk
