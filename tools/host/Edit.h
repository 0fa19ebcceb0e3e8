#pragma once

#include "tools/host/Settings.h"

namespace vusk_host
{
/// Shows the plug-in and loops the sound through it until the window is closed, or for the given seconds. With
/// `keep_focus`, the window keeps the keyboard focus as some hosts do (see FocusKeeper). Throws a Failure.
void edit(const juce::File& input, const Settings& settings, double seconds, bool keep_focus);
} // namespace vusk_host
