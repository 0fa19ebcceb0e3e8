#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zelk
{
/// The longest name that a suggestion gives, where it can be cut at a blank.
inline constexpr int max_suggested_name_length = 25;

/// Fifteen generated names, each handed to `on_name` when chosen, a separator and "NO, THX, I KEEP THE NAME".
[[nodiscard]] juce::PopupMenu get_new_name_popup(const std::function<void(const juce::String&)>& on_name);

/// One generated name of at most `max_suggested_name_length` characters, unless it has no blank.
[[nodiscard]] juce::String get_new_name();
} // namespace zelk
