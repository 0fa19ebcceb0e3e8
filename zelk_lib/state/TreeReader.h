#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <cstddef>
#include <optional>

namespace zelk
{
/// Reads the binary stream that juce::ValueTree::writeToStream writes, from bytes that cannot be trusted.
///
/// The framework's own reader believes every count, length and depth, so a few corrupt bytes make it hang, exhaust
/// the memory or overflow the stack. This one gives up as soon as the stream claims more than it holds.
class TreeReader
{
public:
    // Bounds far above what any state of the plug-in holds (about forty nodes and properties, and a preset's dozen
    // tags), so that no stream costs more than a few megabytes and milliseconds beyond its own bytes.

    /// How deeply nodes and arrays may nest.
    static constexpr int max_depth = 100;
    /// The longest list of a state is a preset's tags, which a person types.
    static constexpr std::size_t max_array_elements = 1024;
    /// The framework finds a property by looking at each of its node's others in turn.
    static constexpr std::size_t max_properties = 256;
    /// The names of nodes and properties are words of the state's own vocabulary, of 19 letters at most. The framework
    /// keeps each new one in its pool, where finding it compares it with others from the start.
    static constexpr std::size_t max_name_bytes = 64;
    /// Nodes below the root, properties and array elements together. Each new name lengthens the framework's pool of
    /// names, one sorted list for the whole process, at a cost that grows with its length.
    static constexpr std::size_t max_items = 4096;

    /// The tree at the start of the bytes, or an invalid tree when it is corrupt, cut short or beyond the bounds.
    /// Bytes may follow it.
    [[nodiscard]] static juce::ValueTree read_tree(const void* data, std::size_t size);

    /// The root with its properties alone, for reading the start of a file. The bytes may end anywhere after the
    /// root's type and count: the root keeps the properties that came whole before the end, or before one that is
    /// corrupt or beyond the bounds.
    [[nodiscard]] static juce::ValueTree read_root(const void* data, std::size_t size);

private:
    TreeReader(const void* data, std::size_t size, std::size_t& items_left) noexcept;

    juce::ValueTree _read_node(int depth);
    /// With `partial`, a property that is cut short or corrupt ends the node rather than invalidating it.
    juce::ValueTree _read_type_and_properties(int depth, bool partial = false);
    std::optional<juce::var> _read_value(int depth);
    std::optional<juce::var> _read_payload(char marker, int depth);
    std::optional<juce::var> _read_array(int depth);
    std::optional<juce::String> _read_name();
    std::optional<std::size_t> _read_count();
    /// Counts `count` more items against the bound; false once they would pass it.
    bool _take_items(std::size_t count) noexcept;
    bool _skip_missing_child() noexcept;

    [[nodiscard]] std::size_t _remaining() const noexcept { return static_cast<std::size_t>(_end - _next); }

    const char* _next;
    const char* _end;
    /// Shared by the readers of one stream.
    std::size_t& _items_left;
};
} // namespace zelk
