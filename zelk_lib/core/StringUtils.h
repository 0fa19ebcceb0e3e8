#pragma once

#include <juce_core/juce_core.h>

/// Numbers in short texts. Pure functions.
namespace zelk::StringUtils
{
/// The symbols of the preset-name generator; a symbol's number is its index.
inline constexpr char NAME_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 #";
/// The characters that a phrase keeps: the alphabet without its end symbol.
inline constexpr char NAME_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
inline constexpr char NAME_END[] = "#";

/// The last run of digits anywhere in the text, with a '-' right before it. 0 when there is none or it exceeds 32 bits.
[[nodiscard]] int get_trailing_int_value(const juce::String& text);

/// Pads a value that is not negative to the width; despite the name, the zeroes lead.
[[nodiscard]] juce::String with_trailing_zeroes(int value, int width);

/// "0.5ms" below 10 ms, "50ms" up to 100 ms, "0.50s" above.
[[nodiscard]] juce::String time_to_string(float seconds);

/// "base_03"
[[nodiscard]] juce::String make_numbered_id(const juce::String& base, int number);

/// "base_03_suffix"
[[nodiscard]] juce::String make_numbered_param_id(const juce::String& base, int number, const juce::String& suffix);
} // namespace zelk::StringUtils
