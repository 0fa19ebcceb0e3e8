#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>

/// State files (presets, section presets) hold one binary value-tree stream and nothing else.
/// These functions may be called from any thread.
namespace zelk
{
/// The tree as it is stored in a state file or a host chunk.
[[nodiscard]] juce::MemoryBlock to_state_bytes(const juce::ValueTree& tree);

/// Replaces the file, creating its folder if need be. A failure is logged and leaves the old file as it was.
[[nodiscard]] bool write_state_file(const juce::ValueTree& tree, const juce::File& file);

/// Reads a whole file without parsing it. The error names the file.
[[nodiscard]] juce::Result read_state_bytes(const juce::File& file, juce::MemoryBlock& bytes);

/// The file's tree if its root has the expected type; otherwise an invalid tree, and an error that names the file.
juce::ValueTree read_state_file(const juce::File& file, const juce::Identifier& expected_type, bool& ok,
                                juce::String& error);

/// The named properties of the file's root, all of them or none. Looks only at the start of the file, so it is fast
/// enough for scanning a library, and finds only the properties that lie whole before the first very large one.
[[nodiscard]] std::map<juce::String, juce::var> read_state_file_properties(const juce::File& file,
                                                                           const juce::StringArray& names);
} // namespace zelk
