#pragma once

#include <juce_core/juce_core.h>

/// Keeps a list of floats in a value tree, as one binary property with four little-endian bytes to a value.
namespace zelk::ArrayHelper
{
[[nodiscard]] juce::var to_var(const juce::Array<float>& values);

/// An empty list for anything but a block of whole floats.
[[nodiscard]] juce::Array<float> from_var(const juce::var& value);
} // namespace zelk::ArrayHelper
