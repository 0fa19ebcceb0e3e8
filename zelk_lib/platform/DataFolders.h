#pragma once

#include <juce_core/juce_core.h>

namespace zelk::platform
{
/// The two roots below which applications keep their files.
struct DataFolders
{
    /// Roaming application data on Windows; $XDG_CONFIG_HOME or ~/.config on Linux.
    juce::File user;
    /// Common application data on Windows; $XDG_DATA_HOME or ~/.local/share on Linux, so installing needs no root.
    juce::File common;
};

/// Any thread. Where the system cannot name a root, the temporary folder stands in for it.
[[nodiscard]] DataFolders data_folders();

/// Makes `data_folders` answer with other roots, so that tests never touch the real ones.
void redirect_data_folders(const DataFolders& folders);

/// Ends a redirection: `data_folders` asks the system again.
void use_system_data_folders();
} // namespace zelk::platform
