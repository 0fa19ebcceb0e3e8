/*
 * Rebuilds a value tree from a state's bytes by recursive descent. One cursor moves forward
 * through the block, and what it is about to pass is first checked against the bytes left. The
 * first thing that does not fit makes the whole result an invalid tree, so `is_plugin_state` needs
 * only one lookup to refuse broken bytes.
 */
#include "tools/host/StateTree.h"

#include <cstdint>
#include <optional>

namespace vusk_host
{
namespace
{
constexpr int max_depth = 100;
constexpr char text_marker = 5; ///< How the stream marks a text value.

class StreamReader
{
public:
    explicit StreamReader(const juce::MemoryBlock& bytes)
        : _next { static_cast<const std::uint8_t*>(bytes.getData()) },
          _end { _next + bytes.getSize() }
    {
    }

    // Takes type, properties and children in stream order and leaves the cursor behind the node,
    // where the next sibling starts. The root has depth 0.
    juce::ValueTree node(int depth)
    {
        const auto type = _text();
        auto properties = _count();
        if (!type || type->isEmpty() || !properties || depth > max_depth)
            return {};

        juce::ValueTree tree { *type };
        for (; *properties > 0; --*properties)
        {
            const auto name = _text();
            const auto size = _count();
            if (!name || name->isEmpty() || !size || *size > _left())
                return {};
            // The size includes the marker and the closing zero: "ab" has size 4, and 4 - 2 leaves
            // its two bytes.
            if (*size > 1 && *_next == text_marker)
                tree.setProperty(
                    *name,
                    juce::String::fromUTF8(reinterpret_cast<const char*>(_next + 1), static_cast<int>(*size - 2)),
                    nullptr);
            // Moves by the stated size whatever the value's type, so that a value left out does
            // not shift the next name.
            _next += *size;
        }

        auto children = _count();
        if (!children)
            return {};
        for (; *children > 0; --*children)
        {
            auto child = node(depth + 1);
            if (!child.isValid())
                return {};
            tree.appendChild(child, nullptr);
        }
        return tree;
    }

private:
    [[nodiscard]] std::size_t _left() const noexcept { return static_cast<std::size_t>(_end - _next); }

    /// A text that ends in a zero byte.
    std::optional<juce::String> _text()
    {
        for (const auto* end = _next; end < _end; ++end)
            if (*end == 0)
            {
                const auto text =
                    juce::String::fromUTF8(reinterpret_cast<const char*>(_next), static_cast<int>(end - _next));
                _next = end + 1;
                return text;
            }
        return std::nullopt;
    }

    /// A count of what follows: one byte that says how many bytes of the number follow, lowest first. A count is
    /// never negative, and never more than the bytes left.
    std::optional<std::size_t> _count()
    {
        if (_left() < 1)
            return std::nullopt;
        const auto length = *_next++;
        if (length > 4 || _left() < length)
            return std::nullopt;
        // The bytes 2, 44, 1 give 44 + 1 * 256 = 300. Whatever is counted takes at least a byte
        // each, so the check against the bytes left also bounds the loops in `node`.
        std::size_t count = 0;
        for (int i = 0; i < length; ++i)
            count |= static_cast<std::size_t>(*_next++) << (8 * i);
        if (count > _left())
            return std::nullopt;
        return count;
    }

    // Both point into the caller's block, which must outlive the reader.
    const std::uint8_t* _next;
    const std::uint8_t* const _end;
};
} // namespace

juce::ValueTree read_state_tree(const juce::MemoryBlock& bytes)
{
    return StreamReader { bytes }.node(0);
}

bool is_plugin_state(const juce::MemoryBlock& bytes)
{
    return read_state_tree(bytes).getChildWithName("PARTS").isValid();
}
} // namespace vusk_host
