#pragma once

#include "zelk_lib/core/FileNames.h"

#include <juce_core/juce_core.h>

/// Names, tests and listings of preset files. The pure name rules live in core; these look at the disk.
///
/// Preset extensions are compared exactly, letter case included; paths ignoring case. Hidden entries are never listed,
/// folders never count as files, and links are followed without going round in circles.
namespace zelk::FileHelper
{
/// The next free name of the series in the file's folder, never the file itself: "X" gives "X (2)", "X 009" gives
/// "X 010". Empty when no such name can lie in the folder.
[[nodiscard]] juce::File get_nonexisting_sibling(const juce::File& file);

/// The file name without extension, made legal and in upper case.
[[nodiscard]] juce::String get_preset_name(const juce::File& file);

/// Drops a prefix such as "01_" or "02 " that orders a menu: two digits or underscores and any third character.
[[nodiscard]] juce::String remove_order_prefix(const juce::String& name);

/// The name cut before the pack extension, found ignoring case.
[[nodiscard]] juce::String remove_pack_extension(const juce::String& name);

/// The last part of the path without its pack extension.
[[nodiscard]] juce::String get_pack_name(const juce::String& path);

[[nodiscard]] inline juce::String get_no_subfolder_label()
{
    return "<NO SUBDIRS>";
}

/// The keys of the library's three roots.
[[nodiscard]] inline juce::String get_user_key()
{
    return "USER";
}
[[nodiscard]] inline juce::String get_factory_key()
{
    return "FACTORY";
}
[[nodiscard]] inline juce::String get_packs_key()
{
    return "PACKS";
}

/// The extension from the last dot of the file name on, or nothing.
[[nodiscard]] juce::String get_extension(const juce::File& file);

/// An existing file with one of the preset extensions.
[[nodiscard]] bool is_preset_file(const juce::File& file);
/// An existing file with the preset extension itself.
[[nodiscard]] bool has_preset_extension(const juce::File& file);
/// Whether the first of the paths, as a drag carries them, is a preset file.
[[nodiscard]] bool is_preset_path(const juce::StringArray& paths);

[[nodiscard]] bool is_pack_file(const juce::File& file);
[[nodiscard]] bool is_pack_file(const juce::String& path);
[[nodiscard]] bool is_pack_file(const juce::StringArray& paths);

/// Sorted means in natural order by name without extension.
[[nodiscard]] juce::Array<juce::File> find_files(const juce::File& folder, bool recursive, bool sorted);
[[nodiscard]] juce::Array<juce::File> find_files_sorted(const juce::File& folder, bool recursive);
[[nodiscard]] juce::Array<juce::File> find_preset_files(const juce::File& folder, bool recursive);
[[nodiscard]] bool contains_presets(const juce::File& folder, bool recursive);

/// Appends the direct sub-folders in the order of the file system, then, when recursive, those of each in turn.
void find_subfolders(juce::Array<juce::File>& output, const juce::File& folder, bool recursive);

/// The direct sub-folders by full path, ignoring case.
[[nodiscard]] juce::Array<juce::File> get_sorted_subfolders(const juce::File& folder);

/// The factory and user preset folders, then every pack folder.
[[nodiscard]] juce::Array<juce::File> get_preset_folders();

/// Those of `get_preset_folders` that hold presets themselves, each followed by its sub-folders that hold any.
[[nodiscard]] juce::Array<juce::File> get_preset_folders_with_presets();

/// "*.*" matches every file; any other pattern, without one leading "*", matches the end of the path, ignoring case.
[[nodiscard]] bool matches_wildcard(const juce::File& file, const juce::String& pattern);

/// The files that match at least one pattern, in their order. No pattern is "*.*".
[[nodiscard]] juce::Array<juce::File> filter_by_wildcards(const juce::Array<juce::File>& files,
                                                          const juce::StringArray& patterns);
[[nodiscard]] juce::Array<juce::File> filter_by_wildcard(const juce::Array<juce::File>& files,
                                                         const juce::String& pattern);
} // namespace zelk::FileHelper
