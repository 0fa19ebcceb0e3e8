#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/// A backslash separates paths everywhere. Paths compare as the file system compares them: ignoring letter case on
/// Windows, exactly on Linux, where "Pads" and "PADS" are two folders. Any thread.
namespace zelk::platform
{
/// Whether the file system takes two names that differ only in letter case for one.
[[nodiscard]] bool paths_ignore_case() noexcept;

/// Turns slashes and backslashes into the platform's separator.
[[nodiscard]] juce::String with_native_separators(const juce::String& path);

/// Two paths are one exactly when their keys are equal: the full path, in capitals where case does not matter.
[[nodiscard]] juce::String path_key(const juce::File& file);

/// Whether the two name one path: where case does not matter, in any letter case of any alphabet that `to_upper_case`
/// knows.
[[nodiscard]] bool same_path(const juce::File& a, const juce::File& b);

/// Whether `file` lies at any depth below `folder`. A folder is not inside itself.
[[nodiscard]] bool is_inside(const juce::File& file, const juce::File& folder);

/// The one place where a typed name becomes a path: the result is a direct child of `folder`.
/// There is none for a name that holds a separator, a colon or a control character, or only dots and blanks.
[[nodiscard]] std::optional<juce::File> direct_child(const juce::File& folder, const juce::String& name);

/// Like `direct_child`, but an existing child whose name differs only in case is found under its own name, on any
/// file system: a typed name is a person's, who does not mean a second folder by "PADS" beside "Pads". Where several
/// do ("Pads" and "pads"), it is the one that the menus list first.
[[nodiscard]] std::optional<juce::File> find_child(const juce::File& folder, const juce::String& name);

/// Whether another entry of the file's folder has a name that differs from the file's in letter case alone, as only a
/// file system that tells letter case apart allows: then a name in capitals names neither of the two.
[[nodiscard]] bool has_case_twin(const juce::File& file);

/// What tells one state of a file from the next: its size and its modification time in the file system's own
/// resolution, which the framework rounds to whole seconds on Linux.
struct FileStamp
{
    juce::int64 size = 0;
    /// In the finest unit of the system (100 ns on Windows, 1 ns on Linux), from an epoch of its own: only compared.
    juce::int64 modified = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of an existing file or folder; zero for one that is gone.
[[nodiscard]] FileStamp stamp_of(const juce::File& file);

/// Whether an existing file is protected from writing. The mark counts even for an administrator.
[[nodiscard]] bool is_read_only(const juce::File& file);

/// Renames `source` over `target` in one step: at every moment `target` is either the old file or the new one.
/// Both must be on one volume. On failure neither has changed.
[[nodiscard]] bool replace_file(const juce::File& source, const juce::File& target);
} // namespace zelk::platform
