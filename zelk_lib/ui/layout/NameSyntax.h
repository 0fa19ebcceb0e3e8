#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
/// Whether a text can be the name of a colour or the id of a kit entry.
[[nodiscard]] inline bool is_identifier(const juce::String& text)
{
    return text.isNotEmpty() && text.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
}
} // namespace zelk
