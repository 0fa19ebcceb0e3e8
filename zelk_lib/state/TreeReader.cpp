/*
 * Rebuilds a juce::ValueTree from its binary stream by recursive descent: a node reads its name,
 * its properties and then its children, and a property's value may hold an array that reads
 * further values. Every read moves one cursor forward, so the order of the calls is the order of
 * the stream. A value is decoded by a nested reader limited to that value's bytes, while one item
 * budget is shared by all the readers of a stream. Failure travels up as an empty optional or an
 * invalid tree.
 */
#include "zelk_lib/state/TreeReader.h"

#include "zelk_lib/core/OutsideText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace zelk
{
namespace
{
// These numbers are part of the stream format and follow from the order here, from 1 up to 8 for
// binary, so a new marker may not be put in between.
enum Marker : char
{
    int32_marker = 1,
    true_marker,
    false_marker,
    double_marker,
    text_marker,
    int64_marker,
    array_marker,
    binary_marker,
};
} // namespace

juce::ValueTree TreeReader::read_tree(const void* data, std::size_t size)
{
    auto items_left = max_items;
    return TreeReader(data, size, items_left)._read_node(0);
}

juce::ValueTree TreeReader::read_root(const void* data, std::size_t size)
{
    auto items_left = max_items;
    return TreeReader(data, size, items_left)._read_type_and_properties(0, true);
}

// Null data gives an empty range whatever the size says, so the first read fails instead of
// touching memory.
TreeReader::TreeReader(const void* data, std::size_t size, std::size_t& items_left) noexcept
    : _next(static_cast<const char*>(data)),
      _end(data != nullptr ? _next + size : _next),
      _items_left(items_left)
{
}

juce::ValueTree TreeReader::_read_node(int depth)
{
    if (depth >= max_depth)
        return {};

    auto node = _read_type_and_properties(depth);
    const auto num_children = _read_count();
    // The children are charged to the budget before the first is read, missing ones included.
    if (!node.isValid() || !num_children || !_take_items(*num_children))
        return {};

    for (std::size_t i = 0; i < *num_children; ++i)
    {
        if (_skip_missing_child())
            continue;

        const auto child = _read_node(depth + 1);
        if (!child.isValid())
            return {};

        node.appendChild(child, nullptr);
    }
    return node;
}

juce::ValueTree TreeReader::_read_type_and_properties(int depth, bool partial)
{
    const auto type = _read_name();
    const auto num_properties = _read_count();
    if (!type || !num_properties)
        return {};

    juce::ValueTree node(*type);
    for (std::size_t i = 0; i < *num_properties; ++i)
    {
        // Tested inside the loop so that a partial read keeps what came before the bound: of 300
        // properties, read_root keeps the first 256, while read_tree refuses the tree.
        if (i == max_properties || !_take_items(1))
            return partial ? node : juce::ValueTree();

        const auto name = _read_name();
        const auto value = _read_value(depth);
        if (!name || !value)
            return partial ? node : juce::ValueTree();

        node.setProperty(*name, *value, nullptr);
    }
    return node;
}

std::optional<juce::var> TreeReader::_read_value(int depth)
{
    // The length includes the marker byte. The integer 5 is stored as 01 05, then marker 01, then
    // 05 00 00 00, which leaves the payload exactly four bytes.
    const auto length = _read_count();
    if (!length)
        return std::nullopt;
    if (*length == 0)
        return juce::var();

    const char marker = *_next;
    TreeReader payload(_next + 1, *length - 1, _items_left);
    // Moves past the whole value, however much of it the payload reader consumes, so an unknown
    // kind is skipped and the next property still starts in the right place.
    _next += *length;
    return payload._read_payload(marker, depth);
}

std::optional<juce::var> TreeReader::_read_payload(char marker, int depth)
{
    switch (marker)
    {
        case true_marker:
        case false_marker: return juce::var(marker == true_marker);

        case int32_marker:
            if (_remaining() != sizeof(std::int32_t))
                return std::nullopt;
            return juce::var(static_cast<int>(juce::ByteOrder::littleEndianInt(_next)));

        case int64_marker:
        case double_marker:
        {
            if (_remaining() != sizeof(std::int64_t))
                return std::nullopt;
            const auto bits = juce::ByteOrder::littleEndianInt64(_next);
            return marker == double_marker ? juce::var(std::bit_cast<double>(bits))
                                           : juce::var(static_cast<juce::int64>(bits));
        }

        case text_marker: return juce::var(text_from_bytes(_next, _end));

        case binary_marker: return juce::var(_next, _remaining());

        // Arrays nest on from the depth of their node, so both kinds of nesting draw on the same
        // limit: a node at depth 99 cannot hold an array.
        case array_marker: return _read_array(depth + 1);

        default: // "undefined", or a kind that a later version of the framework has added
            return juce::var();
    }
}

std::optional<juce::var> TreeReader::_read_array(int depth)
{
    const auto num_elements = _read_count();
    if (!num_elements || depth >= max_depth || *num_elements > max_array_elements || !_take_items(*num_elements))
        return std::nullopt;

    juce::Array<juce::var> elements;
    for (std::size_t i = 0; i < *num_elements; ++i)
    {
        auto element = _read_value(depth);
        if (!element)
            return std::nullopt;

        elements.add(std::move(*element));
    }
    return juce::var(std::move(elements));
}

std::optional<juce::String> TreeReader::_read_name()
{
    // The extra byte is for the terminator: a name of 64 bytes passes, one of 65 does not.
    const auto* const last = _next + std::min(_remaining(), max_name_bytes + 1);
    const char* const terminator = std::find(_next, last, '\0');
    if (terminator == last)
        return std::nullopt;

    auto name = text_from_bytes(std::exchange(_next, terminator + 1), terminator);
    if (name.isEmpty())
        return std::nullopt;

    return name;
}

/// A compressed integer that counts bytes, or things of at least one byte each, which must all still be there.
std::optional<std::size_t> TreeReader::_read_count()
{
    if (_remaining() == 0)
        return std::nullopt;

    // The top bit of the first byte marks a negative number, which this check refuses too.
    const std::size_t num_bytes = static_cast<unsigned char>(*_next++);
    if (num_bytes > sizeof(std::int32_t) || num_bytes > _remaining())
        return std::nullopt;

    std::size_t count = 0;
    // Least significant byte first: 02 2C 01 means two bytes, 0x2C + 0x01 * 256 = 300. A first
    // byte of zero is the count 0.
    for (std::size_t i = 0; i < num_bytes; ++i)
        count |= std::size_t { static_cast<unsigned char>(*_next++) } << (8 * i);

    if (count > _remaining())
        return std::nullopt;

    return count;
}

bool TreeReader::_take_items(std::size_t count) noexcept
{
    // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
    // one.
    if (count > _items_left)
        return false;
    _items_left -= count;
    return true;
}

/// A missing child is written as an empty type and two zero counts.
bool TreeReader::_skip_missing_child() noexcept
{
    constexpr std::size_t length = 3;
    if (_remaining() < length || std::any_of(_next, _next + length, [](char byte) { return byte != 0; }))
        return false;

    _next += length;
    return true;
}
} // namespace zelk
