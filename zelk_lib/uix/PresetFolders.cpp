/*
 * Reads lists of preset folders and files from disk, sorts them, and turns their names into menu
 * titles. Nothing is cached, so each call sees the disk as it is, and searching a missing folder
 * gives an empty list. get_preset_folders sets the order that get_preset_folders_with_presets
 * walks and filters.
 */
#include "zelk_lib/uix/PresetFolders.h"

#include "zelk_lib/core/PluginSpec.h"

namespace zelk::PresetFolders
{
namespace
{
struct NaturalOrder
{
    // Compares whole paths, so a recursive list stays grouped by folder. Numbers count by value,
    // which puts "Pad 2" before "Pad 10", and letter case is ignored.
    static int compareElements(const juce::File& a, const juce::File& b)
    {
        return a.getFullPathName().compareNatural(b.getFullPathName(), false);
    }
};

juce::Array<juce::File> sorted(juce::Array<juce::File> files)
{
    NaturalOrder order;
    files.sort(order);
    return files;
}

bool has_extension(const juce::String& path, const juce::String& extension)
{
    const juce::File file(path);
    return juce::File::isAbsolutePath(path) && file.existsAsFile() && file.getFileName().endsWithIgnoreCase(extension);
}
} // namespace

juce::Array<juce::File> get_preset_folders()
{
    // These two are listed even when they do not exist, so callers have to test isDirectory.
    juce::Array<juce::File> folders { PluginSpec::get_factory_presets_folder(), PluginSpec::get_user_presets_folder() };
    folders.addArray(get_sorted_subfolders(PluginSpec::get_packs_folder()));
    return folders;
}

juce::Array<juce::File> get_sorted_subfolders(const juce::File& folder)
{
    if (!folder.isDirectory())
        return {};
    auto folders = folder.findChildFiles(juce::File::findDirectories, false, "*", juce::File::FollowSymlinks::noCycles);
    // On Windows a leading dot does not make a folder hidden, so it is tested separately.
    folders.removeIf([](const juce::File& sub) { return sub.isHidden() || sub.getFileName().startsWithChar('.'); });
    return sorted(std::move(folders));
}

juce::Array<juce::File> find_preset_files(const juce::File& folder, bool recursive)
{
    if (!folder.isDirectory())
        return {};
    auto files = folder.findChildFiles(juce::File::findFiles, recursive, "*", juce::File::FollowSymlinks::noCycles);
    files.removeIf([](const juce::File& file)
                   { return !file.getFileName().endsWithIgnoreCase(PluginSpec::get_preset_extension()); });
    return sorted(std::move(files));
}

juce::Array<juce::File> get_preset_folders_with_presets()
{
    juce::Array<juce::File> list;
    for (const auto& top : get_preset_folders())
    {
        if (!top.isDirectory())
            continue;
        // The top folder is searched flat and its sub-folders in depth: a preset in PADS/Warm
        // counts for PADS, not for the top folder.
        if (!find_preset_files(top, false).isEmpty())
            list.add(top);
        for (const auto& sub : get_sorted_subfolders(top))
            if (!find_preset_files(sub, true).isEmpty())
                list.add(sub);
    }
    return list;
}

juce::String remove_order_prefix(const juce::String& name)
{
    // Something must follow the prefix, so "01_" stays whole. So does "808 Kit", whose third
    // character is a digit.
    const bool prefixed = name.length() > 3 && juce::CharacterFunctions::isDigit(name[0])
                          && juce::CharacterFunctions::isDigit(name[1]) && juce::String("_- ").containsChar(name[2]);
    return prefixed ? name.substring(3) : name;
}

juce::String folder_title(const juce::File& folder)
{
    auto name = folder.getFileName();
    if (name.endsWithIgnoreCase(PluginSpec::get_pack_extension()))
        name = name.dropLastCharacters(PluginSpec::get_pack_extension().length());
    return remove_order_prefix(name.toUpperCase());
}

juce::String preset_title(const juce::File& file)
{
    const auto name = file.getFileName();
    const int dot = name.lastIndexOfChar('.');
    // The last dot decides: "Deep.v2.abc" becomes "DEEP.V2".
    return (dot > 0 ? name.substring(0, dot) : name).toUpperCase();
}

bool is_preset_file(const juce::String& path)
{
    return has_extension(path, PluginSpec::get_preset_extension());
}

bool is_pack_file(const juce::String& path)
{
    return has_extension(path, PluginSpec::get_pack_extension());
}
} // namespace zelk::PresetFolders
