#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
/// A named vocabulary of tags, in display order, each tag once. Tags compare exactly, letter case included.
struct TagGroup
{
    juce::String name;
    juce::StringArray tags;
};

/// The tag groups of the product, fixed once they are built.
struct TagGroups
{
    /// Appends a group; a tag that repeats an earlier one is dropped.
    void add_group(const juce::String& name, const juce::StringArray& tags);

    juce::Array<TagGroup> groups;
};

/// "TYPE": what the sound is for.
void make_type_tags(TagGroups& groups);
/// "CHARACTER": how it sounds.
void make_character_tags(TagGroups& groups);
} // namespace zelk
