#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/// Paths behave as on Windows everywhere: a backslash separates, and case does not matter. Any thread.
namespace zelk::platform
{
/// Turns slashes and backslashes into the platform's separator.
[[nodiscard]] juce::String with_native_separators(const juce::String& path);

/// The full path in capitals: two paths are one exactly when their keys are equal.
[[nodiscard]] juce::String path_key(const juce::File& file);

/// Whether the two name one path, in any letter case of any alphabet that `to_upper_case` knows.
[[nodiscard]] bool same_path(const juce::File& a, const juce::File& b);

/// Whether `file` lies at any depth below `folder`. A folder is not inside itself.
[[nodiscard]] bool is_inside(const juce::File& file, const juce::File& folder);

/// The one place where a typed name becomes a path: the result is a direct child of `folder`.
/// There is none for a name that holds a separator, a colon or a control character, or only dots and blanks.
[[nodiscard]] std::optional<juce::File> direct_child(const juce::File& folder, const juce::String& name);

/// Like `direct_child`, but an existing child whose name differs only in case is found under its own name.
[[nodiscard]] std::optional<juce::File> find_child(const juce::File& folder, const juce::String& name);

/// Whether an existing file is protected from writing. The mark counts even for an administrator.
[[nodiscard]] bool is_read_only(const juce::File& file);

/// Renames `source` over `target` in one step: at every moment `target` is either the old file or the new one.
/// Both must be on one volume. On failure neither has changed.
[[nodiscard]] bool replace_file(const juce::File& source, const juce::File& target);
} // namespace zelk::platform
