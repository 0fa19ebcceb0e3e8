#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_core/juce_core.h>

namespace zelk
{
/// A named list of presets in a text file: one preset key per line, CR LF between lines, none after the last, UTF-8.
/// A line in another encoding, of a file written by hand or by another tool, is read as Windows' Western code page,
/// which keeps its key, and written as UTF-8 at the next change.
///
/// The file is the truth: every change reads it first, and a file that cannot be read is never overwritten, so that
/// a collection is not erased by a moment in which another program holds it. Message thread only.
class PresetCollection
{
public:
    PresetCollection(juce::String name, const juce::File& folder);

    /// Replaces the keys by those of the file. A missing file holds none; an unreadable one is logged and leaves the
    /// keys as they were, and then the result is false.
    bool load();

    /// Replaces the file through a temporary one. A failure is logged and leaves the old file.
    bool save();

    /// The empty path stands for the preset without a file, whose membership is never stored.
    [[nodiscard]] bool contains(const juce::String& path, bool reload);

    /// Read the file, change, then save; nothing is saved when the reading failed, and the keys stay as the file has
    /// them when the saving failed. Either failure is announced through `_on_failure`.
    void add_preset(const juce::String& path);
    void remove_preset(const juce::String& path);

    /// Adds or removes, then announces the preset's file.
    void set_contains(const juce::String& path, bool member);
    void toggle(const juce::String& path);

    [[nodiscard]] const juce::String& get_name() const noexcept { return _name; }
    [[nodiscard]] const juce::File& get_file() const noexcept { return _file; }
    [[nodiscard]] const juce::StringArray& get_keys() const noexcept { return _keys; }

    /// The file of the preset whose membership was set; the flag is always true.
    Signal<juce::File, bool> _on_change;
    /// A change that did not reach the file, with a line that tells the user so.
    Signal<juce::String> _on_failure;

private:
    template <typename Change>
    void _change(const juce::String& path, bool member, Change change);

    juce::File _folder;
    juce::File _file;
    juce::String _name;
    juce::StringArray _keys;
    bool _fileless_member = false;
};
} // namespace zelk
