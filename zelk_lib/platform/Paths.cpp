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
    return to_upper_case(file.getFullPathName());
}

bool same_path(const juce::File& a, const juce::File& b)
{
    return equal_ignoring_case(a.getFullPathName(), b.getFullPathName());
}

bool is_inside(const juce::File& file, const juce::File& folder)
{
    if (folder == juce::File())
        return false;

    const auto prefix = juce::File::addTrailingSeparator(folder.getFullPathName());
    const auto& path = file.getFullPathName();
    return path.length() > prefix.length() && equal_ignoring_case(path.substring(0, prefix.length()), prefix);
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

    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto entry_name = entry.getFile().getFileName();
        if (entry_name == name)
            return entry.getFile();
        if (equal_ignoring_case(entry_name, name))
            child = entry.getFile();
    }
    return child;
}

#if JUCE_WINDOWS
bool is_read_only(const juce::File& file)
{
    const auto attributes = GetFileAttributesW(file.getFullPathName().toWideCharPointer());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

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
        if (attempt == attempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        juce::Thread::sleep(pause_ms);
    }
}
#else
bool is_read_only(const juce::File& file)
{
    struct stat status = {};
    if (stat(file.getFullPathName().toRawUTF8(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !file.hasWriteAccess();
}

bool replace_file(const juce::File& source, const juce::File& target)
{
    return std::rename(source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}
#endif
} // namespace zelk::platform
