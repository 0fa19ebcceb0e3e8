#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/// What the plug-in asks of the desktop. Message thread only.
namespace zelk::platform
{
/// Shows the file or folder in the system's file browser.
void reveal(const juce::File& file);

/// Moves the file to the recycle bin; true when it is gone from its place.
[[nodiscard]] bool move_to_trash(const juce::File& file);

/// Opens the address in the default browser. An empty address opens nothing.
void open_url(const juce::String& address);

struct ShellActions
{
    std::function<void(const juce::File&)> reveal;
    std::function<bool(const juce::File&)> move_to_trash;
    std::function<void(const juce::String&)> open_url;
};

/// Puts other actions in place of the desktop's, so that tests start no programs.
void replace_shell_actions(ShellActions actions);
} // namespace zelk::platform
