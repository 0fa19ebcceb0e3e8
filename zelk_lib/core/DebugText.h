#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

/// An expression with its value, for a log line: `SHOW(pi)` is "pi=3.14".
#define SHOW(expression) (juce::String(#expression "=") + zelk::to_string(expression))

/// Texts for log lines. Any thread.
namespace zelk
{
[[nodiscard]] juce::String join_with_spaces(const juce::StringArray& texts);
[[nodiscard]] juce::String join_strings(const juce::StringArray& texts);

[[nodiscard]] juce::String to_string(const juce::String& text);
[[nodiscard]] juce::String to_string(const char* text);
[[nodiscard]] juce::String to_string(int number);
/// At most six significant digits.
[[nodiscard]] juce::String to_string(float number);
/// Ten decimal places.
[[nodiscard]] juce::String to_string(double number);
[[nodiscard]] juce::String to_string(bool flag);
[[nodiscard]] juce::String to_string(const juce::Rectangle<int>& area);
/// An indented dump with one line for each node and property.
[[nodiscard]] juce::String to_string(const juce::ValueTree& tree);

template <typename Object>
[[nodiscard]] auto to_string(const Object& object) -> decltype(juce::String(object.to_string()))
{
    return object.to_string();
}

/// The texts of several values, separated by blanks.
template <typename First, typename Second, typename... Rest>
[[nodiscard]] juce::String to_string(const First& first, const Second& second, const Rest&... rest)
{
    return join_with_spaces(juce::StringArray { to_string(first), to_string(second), to_string(rest)... });
}
} // namespace zelk
