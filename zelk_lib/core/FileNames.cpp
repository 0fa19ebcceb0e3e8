/*
 * Finds, replaces and raises the number at the end of a name, and makes names fit for files.
 * Ending splits the name for the counter functions; increase_counter looks for a counter, raises
 * its digits as text and puts them back in place.
 */
#include "zelk_lib/core/FileNames.h"

#include <algorithm>
#include <string>

namespace zelk::FileHelper
{
namespace
{
constexpr const char* decimal_digits = "0123456789";
constexpr const char* illegal_characters = "\"#@,;:<>*^|?\\/";
constexpr int max_name_length = 40;

/// A name taken apart as stem, digits and an optional ")". The stem keeps its "(".
struct Ending
{
    explicit Ending(const juce::String& name) : closed { name.endsWithChar(')') }
    {
        // Bass (12) loses its last bracket, then splits into the stem "Bass (" and the digits 12;
        // a name without final digits leaves them empty.
        const auto open_name = closed ? name.dropLastCharacters(1) : name;
        stem = open_name.trimCharactersAtEnd(decimal_digits);
        digits = open_name.substring(stem.length());
    }

    [[nodiscard]] bool opened() const { return stem.endsWithChar('('); }
    [[nodiscard]] juce::String whole() const { return (opened() ? "(" : "") + digits + (closed ? ")" : ""); }

    bool closed;
    juce::String stem;
    juce::String digits;
};

/// Counts on the digits themselves, so that no length can overflow.
juce::String plus_one(const juce::String& number)
{
    auto digits = number.toStdString();
    auto digit = digits.rbegin();
    // Final nines turn to 0 and carry: 199 becomes 200, while 99 runs off the front as 00 and gets
    // a 1 before it. No digits at all give 1.
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';

    if (digit == digits.rend())
        return "1" + digits;

    ++*digit;
    return digits;
}
} // namespace

bool counter_on_blacklist(const juce::String& whole, const juce::String& digits)
{
    // Only a bare number can match, as the whole differs from the digits once there is a bracket.
    return whole == digits && std::ranges::any_of(counter_blacklist, [&](auto* number) { return digits == number; });
}

bool on_blacklist(const juce::String& name)
{
    const Ending ending(name);
    return !ending.closed && counter_on_blacklist(ending.digits, ending.digits);
}

juce::String search_counter(const juce::String& name)
{
    const Ending ending(name);
    return counter_on_blacklist(ending.whole(), ending.digits) ? juce::String() : ending.digits;
}

juce::String replace_counter(const juce::String& name, const juce::String& replacement)
{
    const Ending ending(name);
    // A closing bracket needs its opening one: "Take 3)" stays as it is.
    if (ending.digits.isEmpty() || on_blacklist(name) || (ending.closed && !ending.opened()))
        return name;
    return ending.stem + replacement + (ending.closed ? ")" : "");
}

juce::String increase_strnum(const juce::String& text)
{
    auto number = text.trimStart();
    if (number.startsWithChar('-'))
        return juce::String(number.getLargeIntValue() + 1);
    if (number.startsWithChar('+'))
        number = number.substring(1);

    const auto sum = plus_one(number.initialSectionContainingOnly(decimal_digits).trimCharactersAtStart("0"));
    // Padding keeps the width of a number with leading zeros: 007 gives 008, and 099 gives 100.
    return text.startsWithChar('0') ? sum.paddedLeft('0', text.length()) : sum;
}

juce::String increase_counter(const juce::String& name)
{
    // Lead becomes Lead (2), then Lead (3); a number on the blacklist counts as part of the name
    // and gets (2) after it.
    const auto counter = search_counter(name);
    return counter.isEmpty() ? name + " (2)" : replace_counter(name, increase_strnum(counter));
}

juce::File append_file_extension(const juce::File& file, const juce::String& extension)
{
    return file.getFileName().endsWith(extension) ? file : juce::File(file.getFullPathName() + extension);
}

juce::String make_legal_file_name(const juce::String& name, const juce::String& fallback)
{
    const auto legal = name.removeCharacters(illegal_characters).substring(0, max_name_length);
    // A name with nothing left but dots and blanks gives way to the fallback, which is trimmed but
    // neither stripped of characters nor cut.
    return (legal.removeCharacters(".").containsNonWhitespaceChars() ? legal : fallback).trim();
}
} // namespace zelk::FileHelper
