/*
 * Tests the rules for preset names, for numbers inside texts and for text that comes from outside.
 * Nearly every test is a table of inputs and expected results run through one function, so a new
 * rule usually means a new row. The tables mix ordinary input with the borders where a rule
 * changes, such as the largest integer, an unbalanced bracket or a broken byte sequence.
 */
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/core/StringUtils.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(PresetNames, VersionsCountUpButDrumMachinesDoNot)
{
    // A trailing number counts up and keeps its width, so 009 becomes 010. A bare 808 is part of
    // the name and gets a counter of its own, but 1808 and (808) count up. A number with just one
    // bracket leaves the name unchanged. The 20-digit number exceeds 64 bits, so the counting
    // cannot go through an integer type.
    const std::pair<const char*, const char*> cases[] = {
        { "Pad", "Pad (2)" },
        { "Pad 1", "Pad 2" },
        { "Pad 009", "Pad 010" },
        { "Pad (001)", "Pad (002)" },
        { "999", "1000" },
        { "Pad 1 warm", "Pad 1 warm (2)" },
        { "Pad ()", "Pad () (2)" },
        { "Kick 808", "Kick 808 (2)" },
        { "Kick 1808", "Kick 1809" },
        { "Kick (808)", "Kick (809)" },
        { "Take 12)", "Take 12)" },
        { "Kick (909", "Kick (909" },
        { "At 12:30 take 1", "At 12:30 take 2" },
        { "Pad 99999999999999999999", "Pad 100000000000000000000" },
    };
    for (const auto& [name, next] : cases)
        EXPECT_EQ(FileHelper::increase_counter(name), next) << name;
}

TEST(PresetNames, AnyTextCountsAsANumber)
{
    // Text that does not begin with a number counts as 0, which is why "x1x" gives 1. Leading
    // blanks and a sign are accepted.
    const std::pair<const char*, const char*> cases[] = {
        { "", "1" }, { "0", "1" }, { "x1x", "1" }, { " +7 dwarves", "8" }, { "-3", "-2" }, { "099", "100" },
    };
    for (const auto& [text, next] : cases)
        EXPECT_EQ(FileHelper::increase_strnum(text), next) << text;
}

TEST(PresetNames, AreMadeLegal)
{
    // Forbidden characters are dropped, not replaced. If nothing but dots and blanks is left, the
    // fallback name is used, as for ". ./". The limit is 40 characters and not bytes: the one
    // repeated here takes three bytes in UTF-8.
    const std::pair<juce::String, juce::String> cases[] = {
        { " a/b\\c:d?#1 ", "abcd1" },
        { "<*>", "PRESET" },
        { "..", "PRESET" },
        { ". ./", "PRESET" },
        { "...and more", "...and more" },
        { juce::String::repeatedString(juce::String::fromUTF8("雲"), 41),
          juce::String::repeatedString(juce::String::fromUTF8("雲"), 40) },
    };
    for (const auto& [name, legal] : cases)
        EXPECT_EQ(FileHelper::make_legal_file_name(name, "PRESET"), legal) << name;
}

TEST(PresetNames, GetTheirExtensionOnce)
{
    // The comparison respects case, so "a.VUSK" gets the extension a second time.
    const std::pair<const char*, const char*> cases[] = {
        { "a", "a.vusk" }, { "a.vusk", "a.vusk" }, { "a.ext", "a.ext.vusk" }, { "a.VUSK", "a.VUSK.vusk" }
    };
    for (const auto& [name, full] : cases)
        EXPECT_EQ(FileHelper::append_file_extension(test::scratch_folder().getChildFile(name), ".vusk").getFileName(),
                  full);
}

TEST(NumberTexts, TheLastNumberIsFound)
{
    // The last number need not end the text, and a minus directly before it belongs to it.
    // 2147483648 is one more than an int can hold and gives 0, while INT_MIN still fits.
    const std::pair<const char*, int> cases[] = {
        { "", 0 },      { "dummy", 0 },     { "0511", 511 },      { "08/15", 15 },
        { "a--5", -5 }, { "abc12def", 12 }, { "x2147483648", 0 }, { "x-2147483648", INT_MIN },
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StringUtils::get_trailing_int_value(text), value) << text;
}

TEST(NumberTexts, TimesAndIdsAreFormatted)
{
    // The format is chosen before rounding: 0.0099999 is below 0.01 and keeps its decimal as
    // 10.0ms, whereas 0.01 gives 10ms.
    const std::pair<float, const char*> times[] = {
        { 0.0f, "0.0ms" }, { 0.0009999f, "1.0ms" }, { 0.0099999f, "10.0ms" }, { 0.01f, "10ms" },
        { 0.1f, "100ms" }, { 0.5f, "0.50s" },       { 9.999f, "10.00s" },
    };
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(StringUtils::time_to_string(seconds), text);

    // The zeroes go in front of the number, and a negative one is left as it is.
    EXPECT_EQ(StringUtils::with_trailing_zeroes(11, 5), "00011");
    EXPECT_EQ(StringUtils::with_trailing_zeroes(-1, 3), "-1");
    EXPECT_EQ(StringUtils::make_numbered_id("env", 10), "env_10");
    EXPECT_EQ(StringUtils::make_numbered_param_id("env", 9, "attack"), "env_09_attack");
}

TEST(OutsideTexts, KeepWellFormedUtf8AndOnlyTheAsciiOfTheRest)
{
    // One malformed sequence costs the whole text its non-ASCII characters, with a question mark
    // for each byte. A zero byte ends the text early. Some literals are split because a hex escape
    // would otherwise swallow the "e" that follows.
    const std::pair<std::string, const char*> cases[] = {
        { "plain", "plain" },
        { "gr\xc3\xb6\xc3\x9f"
          "e \xe9\x9b\xb2 \xf0\x9f\x8e\xb9",
          "gr\xc3\xb6\xc3\x9f"
          "e \xe9\x9b\xb2 \xf0\x9f\x8e\xb9" },
        { std::string("cut\0off", 7), "cut" },
        { "a\xff", "a?" },                     // no lead byte at all
        { "\xc3", "?" },                       // cut short
        { "DYN_PAR\xc0\xb2", "DYN_PAR??" },    // overlong: the framework counts it as one byte
        { "\xed\xa0\x80 \xc3\xb6", "??? ??" }, // a surrogate, and with it the good character beside it
        { "\xf4\x90\x80\x80", "????" },        // above U+10FFFF
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(text_from_bytes(bytes.data(), bytes.data() + bytes.size()), juce::String::fromUTF8(text)) << text;

    const char lines[] = "one\r\ntwo\rthree\nf\xc3ur\0five";
    // The size leaves out the literal's closing zero but keeps the one inside, which must end a
    // line just as the line breaks do. "\r\n" counts as one break, so no empty line appears.
    juce::MemoryInputStream stream(lines, sizeof(lines) - 1, false);
    juce::StringArray read;
    while (!stream.isExhausted())
        read.add(read_text_line(stream));
    EXPECT_EQ(read, juce::StringArray({ "one", "two", "three", "f?ur", "five" }));
}
} // namespace zelk
