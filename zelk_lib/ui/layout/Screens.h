#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/// What the editor asks of the displays, in the forms that hold when there is none. The framework knows no display
/// when the host runs with none, or with one that does not answer; its own look-ups of the display of a component or
/// a point then dereference nothing and end the host. Message thread only.
namespace zelk::screens
{
/// Whether the framework knows any display.
[[nodiscard]] bool exist();

/// The usable area of the display that holds the component's screen bounds; none without a display.
[[nodiscard]] std::optional<juce::Rectangle<int>> user_area_of(const juce::Component& component);

/// Shows the menu as the framework does, or, with no display to show it on, drops it.
void show_menu(const juce::PopupMenu& menu, const juce::PopupMenu::Options& options);
} // namespace zelk::screens
