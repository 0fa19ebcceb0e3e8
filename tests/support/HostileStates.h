#pragma once

#include "zelk_lib/state/TreeReader.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

/// Streams of value trees written byte by byte, which say what no tree would: the shapes that cost a reader the most
/// for the bytes that they take. For tests and benchmarks.
namespace zelk::test
{
class StreamWriter
{
public:
    /// A compressed integer: the number of bytes, then the bytes, least significant first.
    StreamWriter& count(std::size_t value)
    {
        std::size_t num_bytes = 0;
        for (auto rest = value; rest != 0; rest >>= 8)
            ++num_bytes;
        _stream.writeByte(static_cast<char>(num_bytes));
        for (std::size_t i = 0; i < num_bytes; ++i)
            _stream.writeByte(static_cast<char>((value >> (8 * i)) & 0xff));
        return *this;
    }

    StreamWriter& name(std::string_view text)
    {
        _stream.write(text.data(), text.size());
        _stream.writeByte(0);
        return *this;
    }

    /// A value of no kind: one byte.
    StreamWriter& void_value() { return count(0); }

    StreamWriter& text_value(std::string_view text)
    {
        count(text.size() + 2);
        _stream.writeByte(text_marker);
        return name(text);
    }

    StreamWriter& binary_value(std::size_t size, char filler)
    {
        count(size + 1);
        _stream.writeByte(binary_marker);
        _stream.writeRepeatedByte(static_cast<juce::uint8>(filler), size);
        return *this;
    }

    /// An array of `num_elements` values of no kind.
    StreamWriter& void_array(std::size_t num_elements)
    {
        const auto head = StreamWriter().count(num_elements).size();
        count(1 + head + num_elements);
        _stream.writeByte(array_marker);
        count(num_elements);
        _stream.writeRepeatedByte(0, num_elements);
        return *this;
    }

    [[nodiscard]] std::size_t size() const { return _stream.getDataSize(); }
    [[nodiscard]] juce::MemoryBlock bytes() const { return _stream.getMemoryBlock(); }

private:
    static constexpr char text_marker = 5;
    static constexpr char array_marker = 7;
    static constexpr char binary_marker = 8;

    juce::MemoryOutputStream _stream;
};

/// The root of a preset of `root_type`, about `size` bytes long, whose tag list holds nothing but empty values.
inline juce::MemoryBlock empty_tags_state(const char* root_type, std::size_t size)
{
    StreamWriter writer;
    writer.name(root_type).count(1).name("Q_TAGS").void_array(size);
    return writer.count(0).bytes();
}

/// A root of about `size` bytes with one child after another, each of a type of its own.
inline juce::MemoryBlock many_nodes_state(const char* root_type, std::size_t size)
{
    const auto num_children = size / 8;
    StreamWriter writer;
    writer.name(root_type).count(0).count(num_children);
    for (std::size_t i = 0; i < num_children; ++i)
        writer.name(juce::String::toHexString(static_cast<juce::int64>(i)).toStdString()).count(0).count(0);
    return writer.bytes();
}

/// As much as a stream may hold, at its most costly, in about `size` bytes: notes that fill what the nodes leave, and
/// as many children as there may be, each of a type as long as a name may be that differs from the others only at
/// its end.
inline juce::MemoryBlock fullest_state(const char* root_type, std::size_t size)
{
    constexpr auto num_children = TreeReader::max_items - 1;
    const std::string prefix(TreeReader::max_name_bytes - 8, 'n');
    const auto notes_size = size - std::min(size, num_children * (TreeReader::max_name_bytes + 3));

    StreamWriter writer;
    writer.name(root_type).count(1).name("Q_NOTES").text_value(std::string(notes_size, 'a')).count(num_children);
    for (std::size_t i = 0; i < num_children; ++i)
    {
        const auto number = juce::String::toHexString(static_cast<juce::int64>(i)).paddedLeft('0', 8);
        writer.name(prefix + number.toStdString()).count(0).count(0);
    }
    return writer.bytes();
}

/// A root of about `size` bytes with one property after another, each of a name of its own.
inline juce::MemoryBlock many_properties_state(const char* root_type, std::size_t size)
{
    const auto num_properties = size / 8;
    StreamWriter writer;
    writer.name(root_type).count(num_properties);
    for (std::size_t i = 0; i < num_properties; ++i)
        writer.name(juce::String::toHexString(static_cast<juce::int64>(i)).toStdString()).void_value();
    return writer.count(0).bytes();
}

/// A root of about `size` bytes whose notes fill it.
inline juce::MemoryBlock long_notes_state(const char* root_type, std::size_t size)
{
    StreamWriter writer;
    writer.name(root_type).count(1).name("Q_NOTES").text_value(std::string(size, 'a'));
    return writer.count(0).bytes();
}

/// A root of about `size` bytes holding one binary block.
inline juce::MemoryBlock large_block_state(const char* root_type, std::size_t size)
{
    StreamWriter writer;
    writer.name(root_type).count(1).name("BLOCK").binary_value(size, 'b');
    return writer.count(0).bytes();
}
} // namespace zelk::test
