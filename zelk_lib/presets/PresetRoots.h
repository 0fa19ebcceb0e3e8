#pragma once

#include <juce_core/juce_core.h>

#include <utility>

namespace zelk
{
/// Root keys with the full paths of their folders, in this order: "USER", "FACTORY", "PACKS".
using PresetRoots = juce::Array<std::pair<juce::String, juce::String>>;

/// The roots, asked anew of the product's folders (which creates any that is missing) once a second at most, so that
/// classifying a whole library touches the disk only a few times. Any thread.
[[nodiscard]] PresetRoots get_preset_root_folders();

/// The root that holds the file at any depth, or nothing. Paths compare as `platform::is_inside` compares them.
[[nodiscard]] const std::pair<juce::String, juce::String>* find_root(const PresetRoots& roots, const juce::File& file);
} // namespace zelk
