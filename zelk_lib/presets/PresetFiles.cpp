/*
 * Lists folders on disk, tells preset and pack files apart and derives names and free sibling
 * files from paths. The listings share one iterator helper, and the type tests look for an
 * existing file before they compare its extension. The folder functions build on one another: the
 * sorted pack folders join the factory and user folders, and that list is then narrowed to the
 * folders with presets in them. No result is kept between calls, so each call sees the disk as it
 * is at that moment.
 */
#include "zelk_lib/presets/PresetFiles.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/SortHelper.h"

#include <set>

namespace zelk::FileHelper
{
namespace
{
constexpr int order_prefix_length = 3;

// `what` says whether files or folders are wanted. The hidden-file flag is added here, so a
// listing through this helper can't forget it, and noCycles keeps a recursive listing from looping
// through links.
juce::RangedDirectoryIterator iterate(const juce::File& folder, bool recursive, int what)
{
    return juce::RangedDirectoryIterator(folder, recursive, "*", what | juce::File::ignoreHiddenFiles,
                                         juce::File::FollowSymlinks::noCycles);
}

bool is_existing_file(const juce::File& file)
{
    return file != juce::File() && file.existsAsFile();
}

/// `visited` holds the folders already listed, so that a link back up the tree ends the descent.
void find_subfolders(juce::Array<juce::File>& output, const juce::File& folder, bool recursive,
                     std::set<juce::String>& visited)
{
    // The key is made from the link's target, so a folder and a link to it count as one and its
    // sub-folders are listed once.
    if (!visited.insert(platform::path_key(folder.getLinkedTarget())).second)
        return;

    // The children are collected before any descent, so that the direct sub-folders stand in the
    // output ahead of deeper ones.
    juce::Array<juce::File> children;
    for (const auto& entry : iterate(folder, false, juce::File::findDirectories))
        children.add(entry.getFile());

    output.addArray(children);
    if (recursive)
        for (const auto& child : children)
            find_subfolders(output, child, true, visited);
}
} // namespace

juce::File get_nonexisting_sibling(const juce::File& file)
{
    const auto folder = file.getParentDirectory();
    const auto extension = get_extension(file);
    auto name = file.getFileNameWithoutExtension();

    // The name is carried from round to round, so each candidate continues from the last one. The
    // first candidate is already a changed name, which is why the file itself is not returned.
    for (;;)
    {
        // A counter that the rewrite cannot change, as in "Take 12)", starts a series of its own.
        const auto next = increase_counter(name);
        name = next != name ? next : name + " (2)";

        const auto candidate = platform::direct_child(folder, name + extension);
        // Without this exit a name that can't lie in the folder would leave no candidate to test
        // below.
        if (!candidate || *candidate == juce::File())
            return {};
        // A folder of that name counts as taken too.
        if (!candidate->exists())
            return *candidate;
    }
}

juce::String get_preset_name(const juce::File& file)
{
    return platform::to_upper_case(make_legal_file_name(file.getFileNameWithoutExtension(), preset_fallback_name));
}

juce::String remove_order_prefix(const juce::String& name)
{
    // The length test keeps a name from being cut to nothing: "01_" stays whole, while "01_A"
    // gives "A". The third character is dropped untested, so "01-A" gives "A" as well.
    if (name.length() > order_prefix_length && name.substring(0, 2).containsOnly("0123456789_"))
        return name.substring(order_prefix_length);
    return name;
}

juce::String remove_pack_extension(const juce::String& name)
{
    // The letters match one for one, so an index in the capitals is one in the name.
    const auto at = platform::to_upper_case(name).indexOf(platform::to_upper_case(PluginSpec::get_pack_extension()));
    // The cut falls at the first occurrence, and whatever follows it goes too. The search runs on
    // capitals, but the result keeps the letter case of the name.
    return at < 0 ? name : name.substring(0, at);
}

juce::String get_pack_name(const juce::String& path)
{
    return remove_pack_extension(path.fromLastOccurrenceOf(juce::File::getSeparatorString(), false, false));
}

juce::String get_extension(const juce::File& file)
{
    const auto name = file.getFileName();
    // The dot is tested first because fromLastOccurrenceOf returns the whole text when it finds
    // nothing: "Lead" would become its own extension. "a.b.c" gives ".c".
    return name.containsChar('.') ? name.fromLastOccurrenceOf(".", true, false) : juce::String();
}

bool is_preset_file(const juce::File& file)
{
    return is_existing_file(file) && PluginSpec::get_preset_extensions().contains(get_extension(file));
}

bool has_preset_extension(const juce::File& file)
{
    return is_existing_file(file) && get_extension(file) == PluginSpec::get_preset_extension();
}

bool is_preset_path(const juce::StringArray& paths)
{
    // The order matters: the list must have a first entry before it is read, and juce::File
    // expects an absolute path, so other text is turned away before a File is made from it.
    return !paths.isEmpty() && juce::File::isAbsolutePath(paths[0]) && is_preset_file(juce::File(paths[0]));
}

bool is_pack_file(const juce::File& file)
{
    return is_existing_file(file) && get_extension(file) == PluginSpec::get_pack_extension();
}

bool is_pack_file(const juce::String& path)
{
    return juce::File::isAbsolutePath(path) && is_pack_file(juce::File(path));
}

bool is_pack_file(const juce::StringArray& paths)
{
    return !paths.isEmpty() && is_pack_file(paths[0]);
}

juce::Array<juce::File> find_files(const juce::File& folder, bool recursive, bool sorted)
{
    juce::Array<juce::File> files;
    for (const auto& entry : iterate(folder, recursive, juce::File::findFiles))
        files.add(entry.getFile());

    if (sorted)
        SortHelper::sort(files);
    return files;
}

juce::Array<juce::File> find_files_sorted(const juce::File& folder, bool recursive)
{
    return find_files(folder, recursive, true);
}

juce::Array<juce::File> find_preset_files(const juce::File& folder, bool recursive)
{
    // Removing entries keeps the sorted order. Only the one main preset extension passes here, not
    // the whole list that is_preset_file accepts.
    auto files = find_files(folder, recursive, true);
    files.removeIf([](const juce::File& file) { return !has_preset_extension(file); });
    return files;
}

bool contains_presets(const juce::File& folder, bool recursive)
{
    // Stops at the first hit, so a large folder is read to its end only when it holds no preset.
    for (const auto& entry : iterate(folder, recursive, juce::File::findFiles))
        if (has_preset_extension(entry.getFile()))
            return true;
    return false;
}

void find_subfolders(juce::Array<juce::File>& output, const juce::File& folder, bool recursive)
{
    // The set starts empty on each call, so folders that the output already holds from earlier
    // calls are not left out.
    std::set<juce::String> visited;
    find_subfolders(output, folder, recursive, visited);
}

juce::Array<juce::File> get_sorted_subfolders(const juce::File& folder)
{
    // The capitals are made once for each folder and kept beside it, rather than anew in each
    // comparison.
    std::vector<std::pair<juce::String, juce::File>> keyed;
    for (const auto& entry : iterate(folder, false, juce::File::findDirectories))
        keyed.emplace_back(platform::to_upper_case(entry.getFile().getFullPathName()), entry.getFile());

    // Folders whose names differ in letter case alone keep one order, whatever order the disk lists them in.
    merge_sort(
        keyed, [](const auto& a, const auto& b)
        { return a.first != b.first ? a.first < b.first : a.second.getFullPathName() < b.second.getFullPathName(); });

    juce::Array<juce::File> folders;
    for (const auto& [key, subfolder] : keyed)
        folders.add(subfolder);
    return folders;
}

juce::Array<juce::File> get_preset_folders()
{
    // These two are listed whether or not they exist on disk, so a caller has to test for that.
    juce::Array<juce::File> folders { PluginSpec::get_factory_presets_folder(), PluginSpec::get_user_presets_folder() };
    folders.addArray(get_sorted_subfolders(PluginSpec::get_packs_folder()));
    return folders;
}

juce::Array<juce::File> get_preset_folders_with_presets()
{
    juce::Array<juce::File> result;
    for (const auto& folder : get_preset_folders())
    {
        if (!folder.isDirectory())
            continue;
        // The folder itself counts only for presets lying directly in it, but a sub-folder counts
        // for presets at any depth. With a single preset in A/B/C, the result holds A/B and
        // neither A nor A/B/C.
        if (contains_presets(folder, false))
            result.add(folder);
        for (const auto& subfolder : get_sorted_subfolders(folder))
            if (contains_presets(subfolder, true))
                result.add(subfolder);
    }
    return result;
}

bool matches_wildcard(const juce::File& file, const juce::String& pattern)
{
    // Taken literally, this pattern would lose its star below and match only paths that end in
    // ".*".
    if (pattern == "*.*")
        return true;

    // "*.abc" becomes ".abc", and "*" alone becomes an empty ending, which every path has. A
    // pattern without a star is an ending too: "Bass.abc" also matches "SubBass.abc".
    const auto ending = pattern.startsWithChar('*') ? pattern.substring(1) : pattern;
    return platform::to_upper_case(file.getFullPathName()).endsWith(platform::to_upper_case(ending));
}

juce::Array<juce::File> filter_by_wildcards(const juce::Array<juce::File>& files, const juce::StringArray& patterns)
{
    const auto used = patterns.isEmpty() ? juce::StringArray { "*.*" } : patterns;

    juce::Array<juce::File> matching;
    // The outer loop runs over the files, so a file that meets several patterns is still added
    // once.
    for (const auto& file : files)
        if (std::any_of(used.begin(), used.end(), [&](const auto& pattern) { return matches_wildcard(file, pattern); }))
            matching.add(file);
    return matching;
}

juce::Array<juce::File> filter_by_wildcard(const juce::Array<juce::File>& files, const juce::String& pattern)
{
    return filter_by_wildcards(files, juce::StringArray { pattern });
}
} // namespace zelk::FileHelper
