#pragma once

#include "zelk_lib/core/ConfigBase.h"

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

/// Preset files as the product writes them, for tests and benchmarks.
namespace zelk::test
{
struct PresetMetadata
{
    juce::String author;
    juce::String notes;
    juce::StringArray tags;
};

/// A state of this product, with the metadata in its root unless there is none. Creates the folders.
inline juce::File write_preset(const juce::File& file,
                               const std::optional<PresetMetadata>& metadata = PresetMetadata {})
{
    juce::ValueTree root(get_config().get_plugin_id());
    if (metadata)
    {
        juce::Array<juce::var> tags;
        for (const auto& tag : metadata->tags)
            tags.add(tag);
        root.setProperty("Q_TAGS", tags, nullptr);
        root.setProperty("Q_NOTES", metadata->notes, nullptr);
        root.setProperty("Q_AUTHOR", metadata->author, nullptr);
    }
    juce::ValueTree parts("PARTS");
    parts.appendChild(juce::ValueTree("KORB_SPECIFIC_STATE"), nullptr);
    root.appendChild(parts, nullptr);

    juce::MemoryOutputStream stream;
    root.writeToStream(stream);
    file.getParentDirectory().createDirectory();
    file.replaceWithData(stream.getData(), stream.getDataSize());
    return file;
}

/// Text from UTF-8, so that the compiler's idea of the source's encoding does not matter.
inline juce::String utf8(const char* text)
{
    return juce::String::fromUTF8(text);
}
} // namespace zelk::test
