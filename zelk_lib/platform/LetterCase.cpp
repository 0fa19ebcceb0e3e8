#include "zelk_lib/platform/LetterCase.h"

#include <cstdint>
#include <string>

namespace zelk::platform
{
namespace
{

/// Every `step`-th code point from `first` to `last` is a small letter, whose capital lies `offset` away.
struct SmallLetters
{
    int first;
    int last;
    int step;
    int offset;
};

// Preset keys are built with this table: changing it would orphan entries in the users' collections.
// clang-format off
constexpr SmallLetters small_letters[] = {
    { 'a',    'z',    1, -32 },
    { 0x00e0, 0x00f6, 1, -32 }, { 0x00f8, 0x00fe, 1, -32 }, { 0x00ff, 0x00ff, 1, 121 },  // Western European
    { 0x0101, 0x012f, 2,  -1 }, { 0x0133, 0x0137, 2,  -1 }, { 0x013a, 0x0148, 2,  -1 },  // Central European
    { 0x014b, 0x0177, 2,  -1 }, { 0x017a, 0x017e, 2,  -1 }, { 0x0219, 0x021b, 2,  -1 },
    { 0x01a1, 0x01a1, 1,  -1 }, { 0x01b0, 0x01b0, 1,  -1 }, { 0x1ea1, 0x1ef9, 2,  -1 },  // Vietnamese
    { 0x03ac, 0x03ac, 1, -38 }, { 0x03ad, 0x03af, 1, -37 }, { 0x03b1, 0x03c1, 1, -32 },  // Greek
    { 0x03c2, 0x03c2, 1, -31 }, { 0x03c3, 0x03cb, 1, -32 }, { 0x03cc, 0x03cc, 1, -64 },
    { 0x03cd, 0x03ce, 1, -63 },
    { 0x0430, 0x044f, 1, -32 }, { 0x0450, 0x045f, 1, -80 }, { 0x048b, 0x04bf, 2,  -1 },  // Cyrillic
};
// clang-format on

juce::juce_wchar capital_of(juce::juce_wchar character)
{
    // The character type is signed on Linux and unsigned on Windows; a code point fits either way.
    const auto code = static_cast<int>(static_cast<std::uint32_t>(character));
    for (const auto& letters : small_letters)
        if (code >= letters.first && code <= letters.last && (code - letters.first) % letters.step == 0)
            return static_cast<juce::juce_wchar>(code + letters.offset);
    return character;
}

} // namespace

juce::String to_upper_case(const juce::String& text)
{
    // Nearly every path and name is ASCII, or nearly so: a library of ten thousand presets below a user folder whose
    // name holds an umlaut converts each of their paths. Only the letters beyond ASCII go through the table.
    std::string bytes;
    bytes.reserve(text.getNumBytesAsUTF8());
    for (auto next = text.getCharPointer(); !next.isEmpty();)
    {
        const auto character = next.getAndAdvance();
        if (character >= 'a' && character <= 'z')
        {
            bytes += static_cast<char>(character - 'a' + 'A');
        }
        else if (character < 0x80)
        {
            bytes += static_cast<char>(character);
        }
        else
        {
            char encoded[8] = {};
            juce::CharPointer_UTF8 end { encoded };
            end.write(capital_of(character));
            bytes.append(encoded, static_cast<std::size_t>(end.getAddress() - encoded));
        }
    }
    return juce::String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

bool equal_ignoring_case(const juce::String& a, const juce::String& b)
{
    return a == b || (a.length() == b.length() && to_upper_case(a) == to_upper_case(b));
}
} // namespace zelk::platform
