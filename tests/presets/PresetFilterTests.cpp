/*
 * Checks how a preset list is narrowed by pack, tag or author, and in which order the choices are
 * offered. A filter holds the selected values; update_options takes the input list and works out
 * both the options to offer and the presets that pass. The factory functions differ in which value
 * they read from a preset and how they arrange the options. Tag filters are built from a TagGroup,
 * so the groups are checked here too.
 */
#include "zelk_lib/presets/PresetFilter.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
// The records differ just in pack, tags and author, the values the filters below read.
PresetInfo preset(const juce::String& pack, const juce::StringArray& tags = {}, const juce::String& author = {})
{
    return PresetInfo("NAME", {}, pack, "<NO SUBDIRS>", author, {}, tags);
}

// One entry per record, duplicates included, so the result shows how many passed and in what
// order. It needs records that have an info.
juce::StringArray packs_of(const juce::Array<PresetInfo>& list)
{
    juce::StringArray packs;
    for (const auto& item : list)
        packs.add(item.info->pack);
    return packs;
}
} // namespace

TEST(PresetFilter, LetsThroughTheSelectedValuesOrEverythingWhenNoneMatches)
{
    const juce::Array<PresetInfo> input { preset("USER"), preset("USER"), preset("FACTORY") };
    const auto filter = PresetFilter::create_packs_filter("PACK");

    // The selection, then the packs expected to pass. The passed presets keep the order of the
    // input, not that of the selection.
    const std::pair<juce::StringArray, juce::StringArray> cases[] = {
        { {}, { "USER", "USER", "FACTORY" } },
        { { "FACTORY" }, { "FACTORY" } },
        { { "MISSING" }, { "USER", "USER", "FACTORY" } },
        { { "FACTORY", "USER" }, { "USER", "USER", "FACTORY" } },
    };
    for (const auto& [selected, passed] : cases)
    {
        filter->selected = selected;
        // Works out options and filtered together, so selected has to be set before the call.
        filter->update_options(input);
        // The same for each case: the options come from the input, not from what passed.
        EXPECT_EQ(filter->options, (juce::StringArray { "USER", "FACTORY" }));
        EXPECT_EQ(packs_of(filter->filtered), passed) << selected.joinIntoString(",");
    }

    // The last selection is still set, yet an empty input leaves both lists empty.
    filter->update_options({});
    EXPECT_TRUE(filter->options.isEmpty());
    EXPECT_TRUE(filter->filtered.isEmpty());
}

TEST(PresetFilter, PacksComeUserFactoryThenByNameWhateverOrderTheyAreFoundIn)
{
    const auto filter = PresetFilter::create_packs_filter("PACK");
    // After the two fixed places letter case is ignored, so "ambient" precedes "DRUMS". A pack
    // called "PACKS" has no special place.
    const juce::StringArray expected { "USER", "FACTORY", "ambient", "DRUMS", "PACKS" };
    for (const auto& found : { juce::StringArray { "FACTORY", "PACKS", "USER", "DRUMS", "ambient" },
                               juce::StringArray { "DRUMS", "ambient", "USER", "PACKS", "FACTORY" } })
    {
        juce::Array<PresetInfo> input;
        for (const auto& pack : found)
            input.add(preset(pack));
        filter->update_options(input);
        EXPECT_EQ(filter->options, expected) << found.joinIntoString(",");
    }
}

TEST(PresetFilter, ArrangesOptionsByKind)
{
    EXPECT_EQ(arrange_subfolders({ "b", "A", "<NO SUBDIRS>", "c" }),
              (juce::StringArray { "<NO SUBDIRS>", "A", "b", "c" }));
    // Version folders go to the front with the highest number first, even before the entry for
    // presets without a subfolder.
    EXPECT_EQ(arrange_subfolders({ "b", "VERSION 1", "<NO SUBDIRS>", "VERSION 2" }),
              (juce::StringArray { "VERSION 2", "VERSION 1", "<NO SUBDIRS>", "b" }));

    TagGroups groups;
    make_type_tags(groups);
    const auto tags = PresetFilter::create_tag_group_filter(groups.groups[0]);
    // "WARM" is not in this group and is dropped, and the lower-case "mix" adds no second entry.
    // The order is not the one in which the tags were found.
    tags->update_options({ preset("USER", { "FX", "MIX", "WARM" }), preset("USER", { "mix", "BASS" }) });
    EXPECT_EQ(tags->name, "TYPE");
    EXPECT_EQ(tags->options, (juce::StringArray { "MIX", "BASS", "FX" }));
    EXPECT_EQ(tags->get_values(preset("USER", { "FX", "MIX", "WARM" })), (juce::StringArray { "MIX", "FX" }));

    const auto authors = PresetFilter::create_author_filter("AUTHOR");
    authors->update_options({ preset("USER", {}, "ZOE"), preset("USER", {}, ""), preset("USER", {}, "ANN") });
    // Presets without an author keep an option of their own, the empty text, which sorts first.
    EXPECT_EQ(authors->options, (juce::StringArray { "", "ANN", "ZOE" }));
}

TEST(PresetFilter, SoloAndToggleChangeTheSelection)
{
    PresetFilter filter;
    filter.solo_value("A");
    EXPECT_EQ(filter.selected, juce::StringArray { "A" });
    // Soloing the one selected value again clears the selection.
    filter.solo_value("A");
    EXPECT_TRUE(filter.selected.isEmpty());

    filter.selected = { "A", "B" };
    filter.solo_value("B");
    EXPECT_EQ(filter.selected, juce::StringArray { "B" });

    filter.selected = { "A", "B" };
    filter.toggle_value("A");
    filter.toggle_value("A");
    // The first toggle removed "A" and the second added it at the end, so the order has changed.
    EXPECT_EQ(filter.selected, (juce::StringArray { "B", "A" }));
    filter.clear_selected();
    EXPECT_TRUE(filter.selected.isEmpty());
}

TEST(TagGroups, KeepTheFirstOfEachTagInEveryLetterCase)
{
    TagGroups groups;
    groups.add_group("X", { "A", "B", "A", "C", "B" });
    // Tags are compared exactly, so "a" and "A" both stay.
    groups.add_group("Y", { "a", "A" });
    EXPECT_EQ(groups.groups[0].tags, (juce::StringArray { "A", "B", "C" }));
    EXPECT_EQ(groups.groups[1].tags, (juce::StringArray { "a", "A" }));

    TagGroups product;
    make_type_tags(product);
    make_character_tags(product);
    ASSERT_EQ(product.groups.size(), 2);
    EXPECT_EQ(product.groups[0].name, "TYPE");
    EXPECT_EQ(product.groups[0].tags.size(), 10);
    EXPECT_EQ(product.groups[1].name, "CHARACTER");
    EXPECT_EQ(product.groups[1].tags.size(), 12);
    // The last of the 12, so this also pins the end of the order.
    EXPECT_EQ(product.groups[1].tags[11], "WILD");
}
} // namespace zelk
