#pragma once

#include <juce_core/juce_core.h>

namespace zelk::platform
{

/// Upper-cases Latin, Greek and Cyrillic letters, one for one.
///
/// The framework asks the C library, whose answer depends on the operating system and on the locale that the host has
/// set. Whatever is stored, or compared with something stored, takes this function instead.
[[nodiscard]] juce::String to_upper_case(const juce::String& text);

[[nodiscard]] bool equal_ignoring_case(const juce::String& a, const juce::String& b);
} // namespace zelk::platform
