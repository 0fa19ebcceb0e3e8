#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/presets/AllPresets.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"
#include "zelk_lib/presets/PresetFilter.h"
#include "zelk_lib/presets/PresetSorter.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace zelk
{
/// Turns all presets into the list that the preset dialog shows: through the filters shown in its slots, one after
/// the other, then the search word, the chosen collections and the sort order.
///
/// Every operation that changes one of these ends in one update and one `_on_updated`, also when nothing changed;
/// `add_filter` and `clear_collection_filter` leave the update to the caller. Changes on disk are gathered, so that
/// a folder of a thousand new presets costs one update. Message thread only.
class PresetBrowser : public Receiver, private juce::AsyncUpdater
{
public:
    /// Scans every preset root and starts watching them.
    PresetBrowser(std::shared_ptr<PresetCollection> favourites, std::shared_ptr<PresetCollectionGroup> collections,
                  const std::atomic<bool>* stop_flag, int num_slots,
                  FolderObserver::Rest rest = FolderObserver::default_rest);
    ~PresetBrowser() override;

    /// Ignores a filter whose name is taken.
    void add_filter(std::shared_ptr<PresetFilter> filter);
    [[nodiscard]] int index_of_filter(const juce::String& name) const;
    [[nodiscard]] std::shared_ptr<PresetFilter> get_filter(const juce::String& name) const;
    /// The names of the filters in no slot, in the order added.
    [[nodiscard]] juce::StringArray get_unused_filter_names() const;

    /// Shows the named filter in the slot, unless it is shown already. A slot past the end is added.
    void set_slot_filter(int slot, const juce::String& name);
    /// Empty for an empty slot.
    [[nodiscard]] std::shared_ptr<PresetFilter> get_slot_filter(int slot) const;
    [[nodiscard]] int get_num_slots() const noexcept { return _slots.size(); }

    /// These do nothing at all for an empty slot.
    void select_value(int slot, const juce::String& value);
    void toggle_value(int slot, const juce::String& value);
    void clear_selection(int slot);

    /// Looks for the word, trimmed, in the names, ignoring case.
    void set_search_word(const juce::String& word);
    [[nodiscard]] const juce::String& get_search_word() const noexcept { return _search_word; }
    [[nodiscard]] bool searches_any_field() const noexcept;

    /// Restricts the list to the presets of the chosen collections, or chooses one no more.
    void toggle_collection_filter(int index);
    [[nodiscard]] bool has_collection_filter() const noexcept { return !_collection_indices.isEmpty(); }
    [[nodiscard]] bool is_collection_chosen(int index) const { return _collection_indices.contains(index); }
    void clear_collection_filter();

    /// Selects the pack (or root) of the file in the filter "PACK", so that the list can show it.
    void show_pack_of(const juce::File& file);

    [[nodiscard]] const juce::Array<PresetInfo>& get_current_list() const noexcept { return _restricted; }

    /// The paths before and after the given one in the list, wrapping round. From outside the list the last and the
    /// first; from an empty list nothing.
    [[nodiscard]] juce::String get_previous_preset(const juce::String& path) const;
    [[nodiscard]] juce::String get_next_preset(const juce::String& path) const;

    [[nodiscard]] AllPresets& get_all_presets() noexcept { return _all_presets; }

    void update();

    Signal<> _on_updated { "PresetBrowser::_on_updated" };

private:
    void handleAsyncUpdate() override { update(); }
    void _apply_search(const juce::Array<PresetInfo>& input);
    void _apply_collection_filter();
    [[nodiscard]] juce::String _neighbour(const juce::String& path, int step) const;

    AllPresets _all_presets;
    juce::Array<std::shared_ptr<PresetFilter>> _filters;

    juce::Array<PresetInfo> _searched;
    // Where a search word is looked for. Nothing in this product changes them: it searches names only.
    bool _search_in_name = true;
    bool _search_in_notes = false;
    bool _search_in_author = false;
    bool _search_in_tags = false;
    juce::String _search_word;

    juce::Array<PresetInfo> _restricted;
    juce::Array<int> _collection_indices;
    std::shared_ptr<PresetCollectionGroup> _collections;

    juce::Array<int> _slots;
    PresetSorter _sorter;
};
} // namespace zelk
