/*
 * Compares paths, turns typed names into children of a folder and wraps the file calls that differ
 * between systems. The comparisons ask paths_ignore_case() and, where it says yes, go through the
 * capitals of LetterCase, so that path_key, same_path and is_inside agree with one another.
 * find_child first has direct_child vet the name and only then searches the disk.
 */
#include "zelk_lib/platform/Paths.h"

#include "zelk_lib/platform/LetterCase.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cstdio>
#include <sys/stat.h>
#endif

namespace zelk::platform
{
namespace
{
// An empty name is refused too, since containsOnly() holds for it.
bool names_one_child(const juce::String& name)
{
    for (const auto character : name)
        if (character < ' ')
            return false;

    // Windows drops trailing dots and blanks, so ".. " is as dangerous as "..".
    return !name.containsAnyOf("/\\:") && !name.containsOnly(". ");
}
} // namespace

juce::String with_native_separators(const juce::String& path)
{
    const auto separator = juce::File::getSeparatorChar();
    return path.replaceCharacter('\\', separator).replaceCharacter('/', separator);
}

juce::String path_key(const juce::File& file)
{
    return paths_ignore_case() ? to_upper_case(file.getFullPathName()) : file.getFullPathName();
}

bool same_path(const juce::File& a, const juce::File& b)
{
    const auto& path_a = a.getFullPathName();
    const auto& path_b = b.getFullPathName();
    return paths_ignore_case() ? equal_ignoring_case(path_a, path_b) : path_a == path_b;
}

bool is_inside(const juce::File& file, const juce::File& folder)
{
    if (folder == juce::File())
        return false;

    // The separator keeps siblings apart: "/a/Pads2/x" does not start with "/a/Pads/", though it
    // does start with "/a/Pads".
    const auto prefix = juce::File::addTrailingSeparator(folder.getFullPathName());
    const auto& path = file.getFullPathName();
    // Rejects the folder itself, whose path is shorter than the prefix.
    if (path.length() <= prefix.length())
        return false;
    // Cutting by length works because capitals replace letters one for one.
    return paths_ignore_case() ? equal_ignoring_case(path.substring(0, prefix.length()), prefix)
                               : path.startsWith(prefix);
}

std::optional<juce::File> direct_child(const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File() || !names_one_child(name))
        return std::nullopt;

    // Not getChildFile, which takes a leading '~' for an absolute path.
    return juce::File(juce::File::addTrailingSeparator(folder.getFullPathName()) + name);
}

std::optional<juce::File> find_child(const juce::File& folder, const juce::String& name)
{
    auto child = direct_child(folder, name);
    if (!child)
        return std::nullopt;

    // Of several that differ from it in case alone, the one that the menus list first, whatever order the disk lists
    // them in.
    std::optional<juce::File> twin;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto entry_name = entry.getFile().getFileName();
        // An exact match wins at once, even if a twin was met before.
        if (entry_name == name)
            return entry.getFile();
        // The smallest name wins: with "Pads" and "PADS" on disk, "pads" finds "PADS", because 'A'
        // sorts before 'a'.
        if (equal_ignoring_case(entry_name, name) && (!twin || entry_name < twin->getFileName()))
            twin = entry.getFile();
    }
    // Without any match the result is the path as typed, which need not exist, so a caller can
    // create it.
    return twin ? twin : child;
}

bool has_case_twin(const juce::File& file)
{
    // Where case is ignored, one folder cannot hold two such names, so the disk is not read.
    if (paths_ignore_case() || file == juce::File())
        return false;

    const auto name = file.getFileName();
    for (const auto& entry :
         juce::RangedDirectoryIterator(file.getParentDirectory(), false, "*", juce::File::findFilesAndDirectories))
        if (const auto entry_name = entry.getFile().getFileName();
            entry_name != name && equal_ignoring_case(entry_name, name))
            return true;
    return false;
}

#if JUCE_WINDOWS
bool paths_ignore_case() noexcept
{
    return true;
}

FileStamp stamp_of(const juce::File& file)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(file.getFullPathName().toWideCharPointer(), GetFileExInfoStandard, &data))
        return {};

    // Windows gives the time and the size as two 32-bit halves each. The high half is widened
    // before the shift, which would otherwise lose it.
    const auto ticks = (static_cast<juce::int64>(data.ftLastWriteTime.dwHighDateTime) << 32)
                       | static_cast<juce::int64>(data.ftLastWriteTime.dwLowDateTime);
    const auto size =
        (static_cast<juce::int64>(data.nFileSizeHigh) << 32) | static_cast<juce::int64>(data.nFileSizeLow);
    return { size, ticks };
}

bool is_read_only(const juce::File& file)
{
    const auto attributes = GetFileAttributesW(file.getFullPathName().toWideCharPointer());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Tries up to five times with a pause of 20 ms between tries, so a blocked target holds the caller
// for about 80 ms before it fails.
bool replace_file(const juce::File& source, const juce::File& target)
{
    // A virus scanner or a folder watcher may have the target open for a moment, which blocks the rename.
    constexpr int attempts = 5;
    constexpr int pause_ms = 20;

    for (int attempt = 1;; ++attempt)
    {
        if (MoveFileExW(source.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;

        const auto error = GetLastError();
        // Only the two errors that an open file causes are worth another try; a missing source,
        // for example, fails at once.
        if (attempt == attempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        juce::Thread::sleep(pause_ms);
    }
}
#else
bool paths_ignore_case() noexcept
{
    return false;
}

FileStamp stamp_of(const juce::File& file)
{
    struct stat status = {};
    if (stat(file.getFullPathName().toRawUTF8(), &status) != 0)
        return {};

    constexpr juce::int64 ns_per_second = 1000000000;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. Two writes within
    // one second thus still differ.
    return { static_cast<juce::int64>(status.st_size),
             static_cast<juce::int64>(status.st_mtim.tv_sec) * ns_per_second + status.st_mtim.tv_nsec };
}

bool is_read_only(const juce::File& file)
{
    struct stat status = {};
    if (stat(file.getFullPathName().toRawUTF8(), &status) != 0)
        return false;
    // The mode bits are looked at first because root may write regardless of them: a file with
    // mode 0444 counts as read-only for root too.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !file.hasWriteAccess();
}

bool replace_file(const juce::File& source, const juce::File& target)
{
    // rename() replaces an existing target atomically, so no retry or removal is needed.
    return std::rename(source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}
#endif
} // namespace zelk::platform
