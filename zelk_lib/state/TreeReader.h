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
    /// How deeply nodes and arrays may nest.
    static constexpr int max_depth = 100;

    /// The tree at the start of the bytes, or an invalid tree when it is corrupt or cut short. Bytes may follow it.
    [[nodiscard]] static juce::ValueTree read_tree(const void* data, std::size_t size);

    /// The root with its properties alone, for reading the start of a file. The bytes may end anywhere after the
    /// root's type and count: the root keeps the properties that came whole before the end, or before one that is
    /// corrupt.
    [[nodiscard]] static juce::ValueTree read_root(const void* data, std::size_t size);

private:
    TreeReader(const void* data, std::size_t size) noexcept;

    juce::ValueTree _read_node(int depth);
    /// With `partial`, a property that is cut short or corrupt ends the node rather than invalidating it.
    juce::ValueTree _read_type_and_properties(int depth, bool partial = false);
    std::optional<juce::var> _read_value(int depth);
    std::optional<juce::var> _read_payload(char marker, int depth);
    std::optional<juce::var> _read_array(int depth);
    std::optional<juce::String> _read_name();
    std::optional<std::size_t> _read_count();
    bool _skip_missing_child() noexcept;

    [[nodiscard]] std::size_t _remaining() const noexcept { return static_cast<std::size_t>(_end - _next); }

    const char* _next;
    const char* _end;
};
} // namespace zelk
