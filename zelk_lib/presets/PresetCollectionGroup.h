#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/presets/FolderObserver.h"
#include "zelk_lib/presets/PresetCollection.h"

#include <atomic>
#include <memory>

namespace zelk
{
/// The collections of one folder, which it watches for files that others change. Collections are only ever added,
/// so an index stays valid. Message thread only.
class PresetCollectionGroup : public Receiver
{
public:
    /// Creates no collection and reads no file.
    PresetCollectionGroup(const std::atomic<bool>* stop_flag, const juce::File& folder,
                          FolderObserver::Rest rest = FolderObserver::default_rest);
    ~PresetCollectionGroup() override;

    /// Adds an empty collection of that name unless there is one.
    void add_collection(const juce::String& name);

    [[nodiscard]] int index_of(const juce::String& name) const;
    [[nodiscard]] int get_num_collections() const noexcept { return _collections.size(); }
    /// Empty when the index is out of range.
    [[nodiscard]] std::shared_ptr<PresetCollection> get_collection(int index) const;
    /// The collection "FAVED", or none.
    [[nodiscard]] std::shared_ptr<PresetCollection> get_favourites() const;

    /// Carries the memberships of a renamed preset file over to its new path.
    void rename_preset(const juce::String& old_path, const juce::String& new_path);

    /// Removes the preset from every collection, announcing nothing.
    void remove_preset_everywhere(const juce::String& path);

    /// Reloads the collections of a file that changed on disk, and announces each.
    void _on_file_changed(const juce::File& file);

    /// The name of a collection that changed.
    Signal<juce::String> _on_collection_changed;
    /// A change to any collection that did not reach its file, with a line that tells the user so.
    Signal<juce::String> _on_failure;

private:
    juce::Array<std::shared_ptr<PresetCollection>> _collections;
    juce::File _folder;
    FolderObserver _observer;
};

/// The name of the favourites' collection.
inline constexpr const char* favourites_name = "FAVED";
} // namespace zelk
