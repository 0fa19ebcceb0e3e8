#pragma once

#include <juce_core/juce_core.h>

#include <array>

/// The rules for preset names. Pure functions.
///
/// A counter is the run of digits that ends a name, bare or in parentheses: "Pad 009", "Pad (2)".
namespace zelk::FileHelper
{
/// Model numbers of drum machines: "Kick 808" is a name, not a version. In parentheses they do count.
inline constexpr std::array counter_blacklist { "808", "303", "707", "909" };

/// `whole` is the number as it is written, with any parentheses around its `digits`.
[[nodiscard]] bool counter_on_blacklist(const juce::String& whole, const juce::String& digits);

/// Whether the name ends in a bare number of the blacklist.
[[nodiscard]] bool on_blacklist(const juce::String& name);

/// The digits of the counter with their leading zeros, or an empty text. Half a pair of parentheses is enough.
[[nodiscard]] juce::String search_counter(const juce::String& name);

/// Replaces only the counter's digits. A name without a well-formed counter is returned as it is.
[[nodiscard]] juce::String replace_counter(const juce::String& name, const juce::String& replacement);

/// The number that the text begins with (else 0) plus one, at any length, keeping leading zeros: "009" gives "010".
[[nodiscard]] juce::String increase_strnum(const juce::String& text);

/// The next name of the series; " (2)" starts one. A malformed counter, as in "Take 12)", leaves the name unchanged.
[[nodiscard]] juce::String increase_counter(const juce::String& name);

/// Appends the extension (given with its dot) unless the name already ends with it, in the same case.
[[nodiscard]] juce::File append_file_extension(const juce::File& file, const juce::String& extension);

/// The name of a preset or a sound whose own name has no legal character.
inline constexpr const char* preset_fallback_name = "PRESET";

/// The name without the characters that file systems dislike, trimmed and at most 40 characters long.
/// The fallback stands in for a name of which only blanks and dots remain.
[[nodiscard]] juce::String make_legal_file_name(const juce::String& name, const juce::String& fallback);
} // namespace zelk::FileHelper
