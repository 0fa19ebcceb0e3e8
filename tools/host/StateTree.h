#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vusk_host
{
/// Reads the plug-in's state as the framework's value-tree stream writes it, from bytes that cannot be trusted: a
/// count or a length that claims more than the bytes hold, or nodes nested too deeply, give an invalid tree. The tree
/// keeps each node's type, its text properties and its children; other values are left out.
[[nodiscard]] juce::ValueTree read_state_tree(const juce::MemoryBlock& bytes);

/// Whether the bytes hold a state that the plug-in takes: a whole tree with its parts.
[[nodiscard]] bool is_plugin_state(const juce::MemoryBlock& bytes);
} // namespace vusk_host
