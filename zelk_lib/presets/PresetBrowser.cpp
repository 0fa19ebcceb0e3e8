/*
 * Derives the shown list from all presets in a chain of stages, and runs the whole chain again
 * whenever an input changes. `update` hands each slot's filter the output of the slot before it,
 * narrows the result into `_searched` and then `_restricted`, sorts the latter and emits
 * `_on_updated`. Slots hold indices into `_filters`, or -1 when empty; filters are only ever
 * added, so these indices stay valid. Changes on disk reach `update` through the message queue,
 * the other operations call it directly.
 */
#include "zelk_lib/presets/PresetBrowser.h"

#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/presets/PresetFiles.h"

#include <unordered_set>

namespace zelk
{
namespace
{
constexpr const char* pack_filter_name = "PACK";
} // namespace

PresetBrowser::PresetBrowser(std::shared_ptr<PresetCollection> favourites,
                             std::shared_ptr<PresetCollectionGroup> collections, const std::atomic<bool>* stop_flag,
                             int num_slots, FolderObserver::Rest rest)
    : _all_presets(stop_flag, rest),
      _collections(std::move(collections)),
      _sorter(std::move(favourites), {})
{
    // The ranks are dropped at once, because a direct `update` may sort before the pending one
    // runs. The rebuild itself waits, and further triggers until then merge into it.
    _all_presets._on_change.connect(this,
                                    [this]
                                    {
                                        _sorter.forget_ranks();
                                        triggerAsyncUpdate();
                                    });
    update();
    // An empty slot is passed over by `update`, so the list built just before stays right. A
    // negative count gives no slots.
    _slots.insertMultiple(0, -1, std::max(num_slots, 0));
}

PresetBrowser::~PresetBrowser()
{
    // Unlinking comes first: a change arriving after the cancelling could otherwise trigger a new
    // update on an object that is going away.
    unlink_all();
    cancelPendingUpdate();
}

void PresetBrowser::add_filter(std::shared_ptr<PresetFilter> filter)
{
    if (filter != nullptr && index_of_filter(filter->name) < 0)
        _filters.add(std::move(filter));
}

int PresetBrowser::index_of_filter(const juce::String& name) const
{
    for (int i = 0; i < _filters.size(); ++i)
        if (_filters[i]->name == name)
            return i;
    return -1;
}

std::shared_ptr<PresetFilter> PresetBrowser::get_filter(const juce::String& name) const
{
    const auto index = index_of_filter(name);
    return index >= 0 ? _filters[index] : nullptr;
}

juce::StringArray PresetBrowser::get_unused_filter_names() const
{
    juce::StringArray names;
    for (int i = 0; i < _filters.size(); ++i)
        if (!_slots.contains(i))
            names.add(_filters[i]->name);
    return names;
}

void PresetBrowser::set_slot_filter(int slot, const juce::String& name)
{
    // An unknown name empties the slot, but only when no slot is empty already.
    const auto index = index_of_filter(name);
    // This also keeps a filter from sitting in two slots, so `update` never hands a filter its own
    // `filtered` as input.
    if (_slots.contains(index))
        return;

    // A slot past the end appends just one, whatever its number: with 3 slots, asking for slot 7
    // creates slot 3. A negative slot stores nothing, but the update still runs.
    if (slot >= _slots.size())
        _slots.add(index);
    else if (slot >= 0)
        _slots.set(slot, index);
    update();
}

std::shared_ptr<PresetFilter> PresetBrowser::get_slot_filter(int slot) const
{
    // The first check covers the slot number, the second the -1 of an empty slot, so callers need
    // to test only for null.
    const auto index = juce::isPositiveAndBelow(slot, _slots.size()) ? _slots.getUnchecked(slot) : -1;
    return juce::isPositiveAndBelow(index, _filters.size()) ? _filters.getUnchecked(index) : nullptr;
}

void PresetBrowser::select_value(int slot, const juce::String& value)
{
    if (const auto filter = get_slot_filter(slot))
    {
        filter->solo_value(value);
        update();
    }
}

void PresetBrowser::toggle_value(int slot, const juce::String& value)
{
    if (const auto filter = get_slot_filter(slot))
    {
        filter->toggle_value(value);
        update();
    }
}

void PresetBrowser::clear_selection(int slot)
{
    if (const auto filter = get_slot_filter(slot))
    {
        filter->clear_selected();
        update();
    }
}

void PresetBrowser::set_search_word(const juce::String& word)
{
    _search_word = word.trim();
    update();
}

bool PresetBrowser::searches_any_field() const noexcept
{
    return _search_in_name || _search_in_notes || _search_in_author || _search_in_tags;
}

void PresetBrowser::toggle_collection_filter(int index)
{
    if (_collections != nullptr && juce::isPositiveAndBelow(index, _collections->get_num_collections()))
    {
        if (_collection_indices.contains(index))
            _collection_indices.removeFirstMatchingValue(index);
        else
            _collection_indices.add(index);
    }
    update();
}

void PresetBrowser::clear_collection_filter()
{
    _collection_indices.clear();
}

void PresetBrowser::show_pack_of(const juce::File& file)
{
    const auto record = PresetInfo::classify_path(file);
    if (record.root.isEmpty())
        return;

    // The options are the records' packs, in capitals, whatever the case of the pack's folder on disk.
    const auto packs = get_filter(pack_filter_name);
    // The root is the fallback when the pack is not among the filter's present options.
    auto value = record.root;
    if (const auto pack = platform::to_upper_case(record.pack); packs != nullptr && packs->options.contains(pack))
        value = pack;

    // The value joins the selection instead of replacing it, so values chosen earlier stay chosen.
    if (packs != nullptr)
        packs->selected.addIfNotAlreadyThere(value);
    update();
}

juce::String PresetBrowser::get_previous_preset(const juce::String& path) const
{
    return _neighbour(path, -1);
}

juce::String PresetBrowser::get_next_preset(const juce::String& path) const
{
    return _neighbour(path, 1);
}

juce::String PresetBrowser::_neighbour(const juce::String& path, int step) const
{
    const auto size = _restricted.size();
    if (size == 0)
        return {};

    const auto index = index_of_preset_file(_restricted, path);
    // Adding `size` keeps the left side of % from going negative, which in C++ would give a
    // negative index. With 5 presets, stepping back from 0 gives (0 - 1 + 5) % 5 = 4, and stepping
    // on from 4 gives (4 + 1 + 5) % 5 = 0.
    const auto neighbour = index < 0 ? (step < 0 ? size - 1 : 0) : (index + step + size) % size;
    return _restricted.getReference(neighbour).info->file.getFullPathName();
}

void PresetBrowser::update()
{
    // A pending update from disk is covered by this one.
    cancelPendingUpdate();

    const juce::Array<PresetInfo>* working = &_all_presets.get_presets();
    for (const auto index : _slots)
    {
        if (index < 0 || index >= _filters.size())
            continue;
        auto& filter = *_filters[index];
        // The filter sees only what the earlier slots let through, so the order of the slots
        // matters. `working` then points into the filter itself, which `_filters` keeps alive for
        // the rest of the pass.
        filter.update_options(*working);
        working = &filter.filtered;
    }

    _apply_search(*working);
    _apply_collection_filter();
    // Sorting comes last, since the stages before it refill `_restricted` in the order of their
    // input.
    _sorter.sort(_restricted, _all_presets.get_presets());
    _on_updated.emit();
}

void PresetBrowser::_apply_search(const juce::Array<PresetInfo>& input)
{
    if (!searches_any_field() || _search_word.isEmpty())
    {
        _searched = input;
        return;
    }

    // Names and authors are in these capitals already.
    const auto word = platform::to_upper_case(_search_word);
    const auto holds_word = [&](const juce::String& text) { return platform::to_upper_case(text).contains(word); };

    _searched.clearQuick();
    for (const auto& preset : input)
    {
        const auto& info = *preset.info;
        if ((_search_in_name && info.name.contains(word)) || (_search_in_notes && holds_word(info.notes))
            || (_search_in_author && info.author.contains(word))
            || (_search_in_tags && std::any_of(info.tags.begin(), info.tags.end(), holds_word)))
            _searched.add(preset);
    }
}

void PresetBrowser::_apply_collection_filter()
{
    if (_collection_indices.isEmpty() || _collections == nullptr)
    {
        _restricted = _searched;
        return;
    }

    // Each chosen collection is read once for the whole list.
    std::unordered_set<juce::String> keys;
    for (const auto index : _collection_indices)
    {
        if (const auto collection = _collections->get_collection(index))
        {
            // The result can be ignored: a missing file leaves no keys, an unreadable one leaves
            // those read before. The keys of all chosen collections form a union, so membership in
            // one of them is enough.
            collection->load();
            keys.insert(collection->get_keys().begin(), collection->get_keys().end());
        }
    }

    _restricted.clearQuick();
    for (const auto& preset : _searched)
        if (keys.contains(preset.info->key))
            _restricted.add(preset);
}
} // namespace zelk
