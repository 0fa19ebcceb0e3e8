/*
 * Turns bytes of unknown origin into strings by making them well-formed UTF-8 first.
 * `read_text_line` collects raw bytes and hands them to `text_from_bytes`, which checks them and
 * replaces what is not ASCII if the check fails. Windows text takes another path: each byte is
 * encoded anew, so its result needs no check.
 */
#include "zelk_lib/core/OutsideText.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zelk
{
bool is_well_formed_utf8(std::string_view bytes)
{
    struct Form
    {
        unsigned char mask, lead;
        std::size_t extra_bytes;
        std::uint32_t least;
    };
    // One row each for sequences of two, three and four bytes. `least` is the smallest code that
    // needs that length, so a lower one is an overlong form.
    constexpr Form forms[] = { { 0xe0, 0xc0, 1, 0x80 }, { 0xf0, 0xe0, 2, 0x800 }, { 0xf8, 0xf0, 3, 0x10000 } };

    for (std::size_t i = 0; i < bytes.size();)
    {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        if (lead < 0x80)
            continue;

        const auto* form = std::ranges::find_if(forms, [lead](const Form& f) { return (lead & f.mask) == f.lead; });
        // A stray continuation byte matches no row, and a sequence cut off by the end of the text
        // has too few bytes left.
        if (form == std::end(forms) || bytes.size() - i < form->extra_bytes)
            return false;

        // The bits outside the mask begin the code, and each further byte adds six. For e2 82 ac
        // that is 2, then 0x82, then 0x20ac, the euro sign.
        std::uint32_t code = lead & static_cast<unsigned char>(~form->mask);
        for (std::size_t end = i + form->extra_bytes; i < end; ++i)
        {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if ((byte & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (byte & 0x3f);
        }

        // c0 80 decodes to 0, below the 0x80 of its row, and is refused here.
        if (code < form->least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
    }
    return true;
}

juce::String text_from_bytes(const char* begin, const char* end)
{
    std::string bytes(begin, std::find(begin, end, '\0'));

    // A single malformed sequence costs the text its well-formed non-ASCII characters too, with
    // one question mark per byte.
    if (!is_well_formed_utf8(bytes))
        std::ranges::replace_if(
            bytes, [](char byte) { return (byte & 0x80) != 0; }, '?');

    return juce::String::fromUTF8(bytes.c_str(), static_cast<int>(bytes.size()));
}

juce::String text_from_windows_1252(std::string_view bytes)
{
    // The characters of 0x80 to 0x9f; from 0xa0 on the code page agrees with Latin-1, and so with Unicode.
    constexpr juce::juce_wchar from_0x80[] = {
        0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
    };

    std::string utf8;
    // An estimate: most characters take one or two bytes, but the euro sign takes three, and the
    // string then grows.
    utf8.reserve(bytes.size() * 2);
    for (const auto byte : bytes)
    {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
        {
            utf8 += byte;
            continue;
        }

        char encoded[8] = {};
        juce::CharPointer_UTF8 end { encoded };
        // Writing moves `end` past the encoded character, so its distance from the start is the
        // number of bytes to append.
        end.write(code < 0xa0 ? from_0x80[code - 0x80] : static_cast<juce::juce_wchar>(code));
        utf8.append(encoded, static_cast<std::size_t>(end.getAddress() - encoded));
    }
    return juce::String::fromUTF8(utf8.data(), static_cast<int>(utf8.size()));
}

juce::String read_text_line(juce::InputStream& stream)
{
    std::string bytes;
    for (char byte = stream.readByte(); byte != '\0' && byte != '\n'; byte = stream.readByte())
    {
        if (byte == '\r')
        {
            // A CR may be half of a CR LF. The byte after it is read to find out, and if it is no
            // LF the stream steps back, so that the next line keeps it.
            const auto position = stream.getPosition();
            if (stream.readByte() != '\n')
                stream.setPosition(position);
            break;
        }
        bytes += byte;
    }
    return text_from_bytes(bytes.data(), bytes.data() + bytes.size());
}
} // namespace zelk
