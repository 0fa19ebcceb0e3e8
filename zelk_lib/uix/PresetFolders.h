#pragma once

#include <juce_core/juce_core.h>

/// The preset folders as the menus show them. Message thread only.
namespace zelk::PresetFolders
{
/// The factory presets folder, the user presets folder, then each pack folder in natural order.
[[nodiscard]] juce::Array<juce::File> get_preset_folders();

/// The direct sub-folders that are not hidden, in natural order.
[[nodiscard]] juce::Array<juce::File> get_sorted_subfolders(const juce::File& folder);

/// The preset files of the folder, and of all below it when `recursive`, in natural order of their paths.
[[nodiscard]] juce::Array<juce::File> find_preset_files(const juce::File& folder, bool recursive);

/// Each folder that holds presets directly, followed by each of its sub-folders that holds presets below it.
[[nodiscard]] juce::Array<juce::File> get_preset_folders_with_presets();

/// "01_PADS" is shown as "PADS".
[[nodiscard]] juce::String remove_order_prefix(const juce::String& name);

/// The upper-case title of a folder: a pack's without its extension, any without its ordering prefix.
[[nodiscard]] juce::String folder_title(const juce::File& folder);

/// The upper-case name of a preset without its extension; a name that only begins with a dot keeps it.
[[nodiscard]] juce::String preset_title(const juce::File& file);

[[nodiscard]] bool is_preset_file(const juce::String& path);
[[nodiscard]] bool is_pack_file(const juce::String& path);
} // namespace zelk::PresetFolders
