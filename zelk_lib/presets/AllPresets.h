#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/presets/FolderObserver.h"
#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/presets/PresetRoots.h"

#include <atomic>
#include <memory>
#include <unordered_map>

namespace zelk
{
/// One record for every valid preset file below the preset roots, kept current by a folder observer.
///
/// The list starts in root order ("USER", "FACTORY", "PACKS") and within a root in the order of the file system;
/// presets that appear later stand at the end, a changed one keeps its place. Each file is listed once.
/// Message thread only.
class AllPresets : public Receiver
{
public:
    explicit AllPresets(const std::atomic<bool>* stop_flag, FolderObserver::Rest rest = FolderObserver::default_rest);
    ~AllPresets() override;

    /// Scans the roots anew and watches them with a new observer. Does not announce.
    void reset();

    [[nodiscard]] const juce::Array<PresetInfo>& get_presets() const noexcept { return _presets; }

    /// Takes in a preset that this instance has just written, without waiting for the observer's next pass; a file
    /// outside the roots is left out. True when the file lies below a root.
    bool take_in_saved(const juce::File& file);

    /// Forgets the file's record, announcing when there was one.
    void remove_preset(const juce::File& file);

    /// The observer's events. A valid preset that is listed already replaces its record, one that is not is added,
    /// whichever of the two events reports it: a file first seen half-copied is taken in once it is complete.
    void _on_file_added(const juce::File& file);
    void _on_file_changed(const juce::File& file);
    void _on_file_removed(const juce::File& file);

    /// One emission for each change of the list.
    Signal<> _on_change;

private:
    /// Makes a record of every preset among the files, in their order.
    void _scan(const juce::Array<juce::File>& files);
    void _take_in(const juce::File& file);
    [[nodiscard]] int _index_of(const juce::File& file) const;
    void _append(PresetInfo preset);

    const std::atomic<bool>* const _stop_flag;
    const FolderObserver::Rest _rest;
    juce::Array<PresetInfo> _presets;
    /// The index of each record, by `platform::path_key`.
    std::unordered_map<juce::String, int> _indices;
    PresetRoots _roots;
    std::shared_ptr<FolderObserver> _observer;
};
} // namespace zelk
