/*
 * Fills a TagGroups with the vocabularies for type and character; each call appends a group
 * without looking for one of the same name, so a second call would list it twice.
 */
#include "zelk_lib/presets/TagGroups.h"

namespace zelk
{
void TagGroups::add_group(const juce::String& name, const juce::StringArray& tags)
{
    TagGroup group { name, {} };
    for (const auto& tag : tags)
        group.tags.addIfNotAlreadyThere(tag);
    groups.add(std::move(group));
}

void make_type_tags(TagGroups& groups)
{
    groups.add_group("TYPE", { "MIX", "DRUMS", "BASS", "GUITAR", "KEYS", "VOCALS", "SYNTH", "LOFI", "PADS", "FX" });
}

void make_character_tags(TagGroups& groups)
{
    groups.add_group("CHARACTER", { "WARM", "BRIGHT", "THIN", "THICK", "SUBTLE", "PUNCHY", "HEAVY", "AGGRESSIVE",
                                    "CLEAN", "DIRTY", "BROKEN", "WILD" });
}
} // namespace zelk
