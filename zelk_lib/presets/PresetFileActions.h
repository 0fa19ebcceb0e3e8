#pragma once

#include "zelk_lib/presets/PresetCollectionGroup.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace zelk
{
class UserMessage;

/// Renaming and deleting a user's preset file, with its collection memberships following. Each action changes the
/// collections only once the file has reached its place, and tells the user on the message line when it fails.
/// Message thread only.
namespace PresetFileActions
{
/// The file that a preset gets when the user types a new name for it: in the preset's own folder, with its own
/// extension. Illegal characters are dropped; nothing legal left gives `fallback_name`. None when the name names no
/// direct child of that folder, and none when it is the preset itself, letter case aside; an existing file whose name
/// differs from it in letter case only is that file.
[[nodiscard]] std::optional<juce::File> rename_target(const juce::File& preset, const juce::String& typed_name,
                                                      const juce::String& fallback_name);

/// Moves the preset to `target`, which must be free: a file that has appeared there meanwhile stays untouched.
bool rename(const juce::File& preset, const juce::File& target, PresetCollectionGroup& collections,
            UserMessage& messages);

/// Puts the preset in place of `target` in one step: at every moment `target` holds either its old or its new bytes.
/// The memberships of the replaced preset give way to those of the moved one.
bool overwrite(const juce::File& preset, const juce::File& target, PresetCollectionGroup& collections,
               UserMessage& messages);

/// Moves the preset to the recycle bin, then drops it from every collection.
bool move_to_trash(const juce::File& preset, PresetCollectionGroup& collections, UserMessage& messages);
} // namespace PresetFileActions
} // namespace zelk
