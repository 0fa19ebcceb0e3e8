/*
 * Keeps an array of preset records in step with the files on disk, beside a map from path key to
 * array index. A reset fills both from the files that a new observer lists while taking its first
 * snapshot. Later changes, whether signalled by the observer or reported directly by a caller, go
 * through the same steps for adding, replacing and removing. Array and map must change together,
 * before the change signal goes out.
 */
#include "zelk_lib/presets/AllPresets.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetFiles.h"

namespace zelk
{
namespace
{
juce::String index_key(const juce::File& file)
{
    return platform::path_key(file);
}
} // namespace

AllPresets::AllPresets(const std::atomic<bool>* stop_flag, FolderObserver::Rest rest)
    : _stop_flag(stop_flag),
      _rest(rest)
{
    reset();
}

AllPresets::~AllPresets()
{
    unlink_all();
    _observer.reset();
}

void AllPresets::reset()
{
    _observer = std::make_shared<FolderObserver>(_stop_flag, _rest);
    _roots = get_preset_root_folders();

    // The observer's look at the roots is the scan's as well.
    juce::Array<juce::File> files;
    for (const auto& [key, path] : _roots)
        _observer->add_folder(juce::File(path), &files);

    _scan(files);

    _observer->_on_added.connect(this, [this](const juce::File& file) { _on_file_added(file); });
    _observer->_on_removed.connect(this, [this](const juce::File& file) { _on_file_removed(file); });
    _observer->_on_changed.connect(this, [this](const juce::File& file) { _on_file_changed(file); });
}

void AllPresets::remove_preset(const juce::File& file)
{
    _on_file_removed(file);
}

bool AllPresets::take_in_saved(const juce::File& file)
{
    if (find_root(_roots, file) == nullptr)
        return false;
    // The observer may report the same file as added later on; its record is then replaced, not
    // doubled.
    _take_in(file);
    return true;
}

void AllPresets::_on_file_added(const juce::File& file)
{
    _take_in(file);
}

void AllPresets::_on_file_changed(const juce::File& file)
{
    _take_in(file);
}

void AllPresets::_on_file_removed(const juce::File& file)
{
    const auto found = _indices.find(index_key(file));
    if (found == _indices.end())
        return;

    const auto index = found->second;
    _indices.erase(found);
    _presets.remove(index);
    // The records behind the removed one have moved down by one: with four presets and index 1
    // removed, 2 and 3 become 1 and 2.
    for (auto& [key, later] : _indices)
        if (later > index)
            --later;

    _on_change.emit();
}

void AllPresets::_scan(const juce::Array<juce::File>& files)
{
    _presets.clear();
    _indices.clear();

    const auto extensions = PluginSpec::get_preset_extensions();
    for (const auto& file : files)
    {
        if (!extensions.contains(FileHelper::get_extension(file)))
            continue;

        // Each path once, should one root lie inside another.
        if (auto preset = read_listed_preset_metadata(file); preset.is_preset() && _index_of(file) < 0)
            _append(std::move(preset));
    }
}

void AllPresets::_take_in(const juce::File& file)
{
    if (!FileHelper::is_preset_file(file))
        return;

    auto preset = read_preset_metadata(file);
    // A file that does not read as a preset leaves the list as it was, an earlier record of it
    // included.
    if (!preset.is_preset())
        return;

    if (const auto index = _index_of(file); index >= 0)
        _presets.set(index, preset);
    else
        _append(std::move(preset));
    _on_change.emit();
}

int AllPresets::_index_of(const juce::File& file) const
{
    const auto found = _indices.find(index_key(file));
    return found != _indices.end() ? found->second : -1;
}

void AllPresets::_append(PresetInfo preset)
{
    // The size before adding is the new index, and the key is taken before the record is moved
    // away.
    _indices[index_key(preset.info->file)] = _presets.size();
    _presets.add(std::move(preset));
}
} // namespace zelk
