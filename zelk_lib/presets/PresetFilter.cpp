/*
 * Builds filters over preset lists and works out which values each can offer and which presets
 * pass. The filters share one type and differ in two functions set at creation: one reads the
 * values of a preset, the other puts the collected options in order. update_options runs both over
 * a list and stores the options and the passing presets. The selection methods change only the
 * selection, so the filtered list follows at the next update_options.
 */
#include "zelk_lib/presets/PresetFilter.h"

#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/presets/SortHelper.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zelk
{
namespace
{
/// Ignoring case in the same way on every system and in every locale.
juce::StringArray sorted_ignoring_case(const juce::StringArray& texts)
{
    std::vector<std::pair<juce::String, juce::String>> keyed;
    keyed.reserve(static_cast<std::size_t>(texts.size()));
    for (const auto& text : texts)
        keyed.emplace_back(platform::to_upper_case(text), text);

    merge_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });

    juce::StringArray sorted;
    for (const auto& [key, text] : keyed)
        sorted.add(text);
    return sorted;
}

/// The user's presets, then the factory's, then the packs by name: one order in every instance, whichever presets
/// were found first.
juce::StringArray arrange_packs(const juce::StringArray& packs)
{
    // The roots go in first and only when they occur; addIfNotAlreadyThere then skips them in the
    // sorted rest. "Zed", "FACTORY", "abc", "USER" become "USER", "FACTORY", "abc", "Zed".
    juce::StringArray arranged;
    for (const auto& root : { FileHelper::get_user_key(), FileHelper::get_factory_key() })
        if (packs.contains(root))
            arranged.add(root);
    for (const auto& pack : sorted_ignoring_case(packs))
        arranged.addIfNotAlreadyThere(pack);
    return arranged;
}

// get_values must be callable, since update_options calls it untested, whereas arrange_options is
// tested there before use.
std::shared_ptr<PresetFilter> make_filter(const juce::String& name,
                                          std::function<juce::StringArray(const PresetInfo&)> get_values,
                                          std::function<juce::StringArray(const juce::StringArray&)> arrange_options)
{
    auto filter = std::make_shared<PresetFilter>();
    filter->name = name;
    filter->get_values = std::move(get_values);
    filter->arrange_options = std::move(arrange_options);
    return filter;
}
} // namespace

std::shared_ptr<PresetFilter> PresetFilter::create_packs_filter(const juce::String& name)
{
    return make_filter(
        name, [](const PresetInfo& preset) { return juce::StringArray { preset.info->pack }; }, arrange_packs);
}

std::shared_ptr<PresetFilter> PresetFilter::create_subfolder_filter(const juce::String& name)
{
    return make_filter(
        name, [](const PresetInfo& preset) { return juce::StringArray { preset.info->subfolder }; },
        arrange_subfolders);
}

std::shared_ptr<PresetFilter> PresetFilter::create_tag_group_filter(const TagGroup& group)
{
    // Looked up by tag, since a preset carries few tags and a group has many.
    auto positions = std::make_shared<std::unordered_map<juce::String, int>>();
    // emplace keeps the first position when the group lists a tag twice.
    for (int i = 0; i < group.tags.size(); ++i)
        positions->emplace(group.tags[i], i);

    // Holds its own copy of the tags, so the filter doesn't depend on the group after creation.
    // The position map is shared between the copies of this function and only read.
    const auto keep_group_tags = [tags = group.tags, positions](const juce::StringArray& values)
    {
        std::vector<int> found;
        for (const auto& value : values)
            if (const auto position = positions->find(value); position != positions->end())
                found.push_back(position->second);
        std::ranges::sort(found);

        juce::StringArray kept;
        // Steps past equal positions, so a repeated tag is kept once: found positions 4, 0, 4 are
        // sorted to 0, 4, 4 and give the tags at 0 and 4.
        for (auto position = found.begin(); position != found.end();
             position = std::upper_bound(position, found.end(), *position))
            kept.add(tags[*position]);
        return kept;
    };
    // One function serves twice: on a preset it picks out the tags that belong to the group, and
    // on the options it restores the group's own order.
    return make_filter(
        group.name, [keep_group_tags](const PresetInfo& preset) { return keep_group_tags(preset.info->tags); },
        keep_group_tags);
}

std::shared_ptr<PresetFilter> PresetFilter::create_author_filter(const juce::String& name)
{
    return make_filter(
        name, [](const PresetInfo& preset) { return juce::StringArray { preset.info->author }; }, sorted_ignoring_case);
}

void PresetFilter::update_options(const juce::Array<PresetInfo>& input)
{
    options.clearQuick();
    std::unordered_set<juce::String> met;
    juce::Array<PresetInfo> matching;

    // Options are gathered from every preset of the input, also from those that don't match, so
    // values outside the selection stay on offer. One selected value among a preset's values is
    // enough to pass.
    for (const auto& preset : input)
    {
        const auto values = get_values(preset);
        bool selected_value = false;
        for (const auto& value : values)
        {
            if (met.insert(value).second)
                options.add(value);
            selected_value = selected_value || selected.contains(value);
        }
        if (selected_value)
            matching.add(preset);
    }

    // Once, over the values in the order they were met, rather than after every preset.
    if (arrange_options)
        options = arrange_options(options);

    // No match covers an empty selection as well as one left over from another list: with only
    // "BASS" selected and no such preset in the input, the whole input passes.
    if (matching.isEmpty())
        filtered = input;
    else
        filtered = std::move(matching);
}

void PresetFilter::solo_value(const juce::String& value)
{
    // From a selection of A and B, soloing A leaves A alone, and soloing A again leaves nothing
    // selected.
    if (selected.size() == 1 && selected[0] == value)
        selected.clearQuick();
    else
        selected = juce::StringArray { value };
}

void PresetFilter::toggle_value(const juce::String& value)
{
    if (selected.contains(value))
        selected.removeString(value);
    else
        selected.add(value);
}

void PresetFilter::clear_selected()
{
    selected.clear();
}

juce::StringArray arrange_subfolders(const juce::StringArray& options)
{
    auto arranged = sorted_ignoring_case(options);

    const auto no_subfolder = FileHelper::get_no_subfolder_label();
    if (options.contains(no_subfolder))
    {
        arranged.removeString(no_subfolder);
        arranged.insert(0, no_subfolder);
    }

    // Walks the unsorted input, because the arranged list changes inside the loop. Each hit goes
    // to the very front, so a later one ends up before an earlier one: "b", "VERSION 1", "<NO
    // SUBDIRS>", "VERSION 2" become "VERSION 2", "VERSION 1", "<NO SUBDIRS>", "b".
    for (const auto& option : options)
    {
        if (option.startsWith("VERSION"))
        {
            arranged.removeString(option);
            arranged.insert(0, option);
        }
    }
    return arranged;
}
} // namespace zelk
