#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vusk_host
{
/// The number that the whole text spells, in decimal or scientific notation with an optional sign, and with blanks
/// around it; none for anything else, such as "--1", "0.5.5", "1e" or "1-2", and none that is not finite.
[[nodiscard]] std::optional<double> parse_number(const juce::String& text);
} // namespace vusk_host
