#pragma once

#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/presets/TagGroups.h"

#include <functional>
#include <memory>

namespace zelk
{
/// Narrows a list of presets by one property: pack, sub-folder, the tags of one group, or author.
///
/// Its options are the values that occur in the list it was last given; it lets through the presets that have one of
/// the selected values. A selection that no preset of the list meets, like an empty one, lets every preset through.
/// Values compare exactly. Message thread only.
struct PresetFilter
{
    [[nodiscard]] static std::shared_ptr<PresetFilter> create_packs_filter(const juce::String& name);
    [[nodiscard]] static std::shared_ptr<PresetFilter> create_subfolder_filter(const juce::String& name);
    [[nodiscard]] static std::shared_ptr<PresetFilter> create_tag_group_filter(const TagGroup& group);
    [[nodiscard]] static std::shared_ptr<PresetFilter> create_author_filter(const juce::String& name);

    /// Recomputes the options and the filtered list from the input.
    void update_options(const juce::Array<PresetInfo>& input);

    /// Selects the value alone, or clears the selection when the value is all that is selected.
    void solo_value(const juce::String& value);
    /// Selects the value, at the end, or deselects it.
    void toggle_value(const juce::String& value);
    void clear_selected();

    juce::String name;
    /// In the order in which they were first met, unless `arrange_options` orders them.
    juce::StringArray options;
    /// In the order of selecting. A value may stay selected when no preset has it any more.
    juce::StringArray selected;
    /// The presets that passed at the last update, in input order.
    juce::Array<PresetInfo> filtered;

    std::function<juce::StringArray(const PresetInfo&)> get_values;
    /// May be empty.
    std::function<juce::StringArray(const juce::StringArray&)> arrange_options;
};

/// The sub-folders ignoring case, after those that start with "VERSION" (the latest found first) and "<NO SUBDIRS>".
[[nodiscard]] juce::StringArray arrange_subfolders(const juce::StringArray& options);
} // namespace zelk
