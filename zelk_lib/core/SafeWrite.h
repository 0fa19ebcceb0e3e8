#pragma once

#include <juce_core/juce_core.h>

namespace zelk::FileHelper
{
/// Writes a temporary file beside the target, checks that all of it has reached the disk, and only then renames it
/// over the target. Whatever happens, a crash included, the target holds either its old bytes or all the new ones.
///
/// Creates missing folders. A failure, for a read-only target too, changes nothing, and carries the file system's
/// text for what went wrong.
[[nodiscard]] juce::Result write_safely(const juce::File& file, const juce::MemoryBlock& bytes);

/// Writes the text as UTF-8, with its line ends as they are.
[[nodiscard]] juce::Result write_safely(const juce::File& file, const juce::String& text);
} // namespace zelk::FileHelper
