#include "zelk_lib/core/OutsideText.h"

#include <algorithm>
#include <string>

namespace zelk
{
juce::String text_from_bytes(const char* begin, const char* end)
{
    std::string bytes(begin, std::find(begin, end, '\0'));

    if (!juce::CharPointer_UTF8::isValidString(bytes.c_str(), static_cast<int>(bytes.size())))
        std::ranges::replace_if(
            bytes, [](char byte) { return (byte & 0x80) != 0; }, '?');

    return juce::String::fromUTF8(bytes.c_str(), static_cast<int>(bytes.size()));
}

juce::String read_text_line(juce::InputStream& stream)
{
    std::string bytes;
    for (char byte = stream.readByte(); byte != '\0' && byte != '\n'; byte = stream.readByte())
    {
        if (byte == '\r')
        {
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
