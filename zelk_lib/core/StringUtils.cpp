/*
 * Small text helpers: one reads a number out of a string, the others format numbers as padded
 * text, times or ids.
 */
#include "zelk_lib/core/StringUtils.h"

#include <charconv>
#include <string_view>

namespace zelk::StringUtils
{
// Takes the last run of digits, even with other text after it, and a '-' directly before it as the
// sign: "Take 12b" gives 12, "a-3" gives -3, and text without digits gives 0.
int get_trailing_int_value(const juce::String& text)
{
    constexpr std::string_view digits = "0123456789";
    const std::string_view bytes { text.toRawUTF8() };

    const auto last = bytes.find_last_of(digits);
    if (last == std::string_view::npos)
        return 0;

    const auto before = bytes.find_last_not_of(digits, last);
    std::size_t first = 0;
    if (before != std::string_view::npos)
        first = bytes[before] == '-' ? before : before + 1;

    int value = 0; // stays so when the number is out of range
    std::from_chars(bytes.data() + first, bytes.data() + last + 1, value);
    return value;
}

juce::String with_trailing_zeroes(int value, int width)
{
    // The zeroes go on the left: 7 at width 3 becomes "007". Negative values stay unpadded, as
    // zeroes would land before the minus sign.
    return juce::String(value).paddedLeft('0', value < 0 ? 0 : width);
}

// Precision follows size: 0.005 gives "5.0ms", 0.05 gives "50ms" and 0.25 gives "0.25s". The
// middle range drops fractions of a millisecond.
juce::String time_to_string(float seconds)
{
    const float milliseconds = seconds * 1000.0f;
    if (seconds < 0.01f)
        return juce::String(milliseconds, 1) + "ms";
    if (seconds <= 0.1f)
        return juce::String(static_cast<int>(milliseconds)) + "ms";
    return juce::String(seconds, 2) + "s";
}

juce::String make_numbered_id(const juce::String& base, int number)
{
    // At least two digits: 7 gives "_07", 12 gives "_12".
    return base + (number > 9 ? "_" : "_0") + juce::String(number);
}

juce::String make_numbered_param_id(const juce::String& base, int number, const juce::String& suffix)
{
    return make_numbered_id(base, number) + "_" + suffix;
}
} // namespace zelk::StringUtils
