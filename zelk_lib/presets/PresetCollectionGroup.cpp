/*
 * Holds one object per collection name and joins two sources of change in one signal. An edit made
 * through a collection arrives by its `_on_change`, an edit on disk by the observer, and both end
 * in `_on_collection_changed` with the collection's name. Failures are relayed likewise through
 * `_on_failure`.
 */
#include "zelk_lib/presets/PresetCollectionGroup.h"

#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetInfo.h"

namespace zelk
{
PresetCollectionGroup::PresetCollectionGroup(const std::atomic<bool>* stop_flag, const juce::File& folder,
                                             FolderObserver::Rest rest)
    : _folder(folder),
      _observer(stop_flag, rest)
{
    _observer.add_folder(_folder);
    _observer._on_changed.connect(this, [this](const juce::File& file) { _on_file_changed(file); });
}

PresetCollectionGroup::~PresetCollectionGroup()
{
    // `get_collection` shares ownership, so a collection may outlive the group while its signals
    // still hold handlers that capture `this`; they must be cut here.
    unlink_all();
}

void PresetCollectionGroup::add_collection(const juce::String& name)
{
    if (index_of(name) >= 0)
        return;

    auto collection = std::make_shared<PresetCollection>(name, _folder);
    collection->_on_change.connect(this, [this, name](const juce::File&, bool) { _on_collection_changed.emit(name); });
    collection->_on_failure.connect(this, [this](const juce::String& text) { _on_failure.emit(text); });
    _collections.add(std::move(collection));
}

int PresetCollectionGroup::index_of(const juce::String& name) const
{
    for (int i = 0; i < _collections.size(); ++i)
        if (_collections[i]->get_name() == name)
            return i;
    return -1;
}

std::shared_ptr<PresetCollection> PresetCollectionGroup::get_collection(int index) const
{
    return juce::isPositiveAndBelow(index, _collections.size()) ? _collections[index] : nullptr;
}

std::shared_ptr<PresetCollection> PresetCollectionGroup::get_favourites() const
{
    return get_collection(index_of(favourites_name));
}

void PresetCollectionGroup::rename_preset(const juce::String& old_path, const juce::String& new_path)
{
    // Sets the membership both ways, so a leftover key of the new path goes when the old path was
    // no member. This must precede the removal below, which would erase what `contains` reads.
    for (const auto& collection : _collections)
        collection->set_contains(new_path, collection->contains(old_path, true));

    // Names that differ only in what a key drops ("pad#1", "PAD1") share their key, which must stay.
    const auto same_key =
        old_path.isNotEmpty() && new_path.isNotEmpty()
        && PresetInfo::get_collection_key(juce::File(old_path)) == PresetInfo::get_collection_key(juce::File(new_path));
    if (!same_key)
        remove_preset_everywhere(old_path);
}

void PresetCollectionGroup::remove_preset_everywhere(const juce::String& path)
{
    // A collection that lacks the preset is read and saved all the same.
    for (const auto& collection : _collections)
        collection->remove_preset(path);
}

void PresetCollectionGroup::_on_file_changed(const juce::File& file)
{
    // The list may grow while a handler runs.
    const auto collections = _collections;
    for (const auto& collection : collections)
    {
        if (platform::same_path(collection->get_file(), file))
        {
            // If the reading fails, the earlier keys stay, and the signal is emitted nevertheless.
            collection->load();
            _on_collection_changed.emit(collection->get_name());
        }
    }
}
} // namespace zelk
