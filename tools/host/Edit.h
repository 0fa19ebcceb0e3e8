#pragma once

#include "tools/host/FocusKeeper.h"
#include "tools/host/Settings.h"

namespace vusk_host
{
/// Shows the plug-in and loops the sound through it until the window is closed, or for the given seconds. Unless the
/// plug-in may have the keyboard focus, the window keeps it as some hosts do (see FocusKeeper). Throws a Failure.
void edit(const juce::File& input, const Settings& settings, double seconds, std::optional<HostFocus> host_focus);
} // namespace vusk_host
