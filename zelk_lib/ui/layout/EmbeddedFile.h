#pragma once

#include "zelk_lib/core/Resources.h"

#include <juce_core/juce_core.h>

namespace zelk
{
/// A stream over an embedded file, by its file name ("Layout.zelkui"). Empty for an unknown name.
[[nodiscard]] inline juce::MemoryInputStream open_embedded_file(const juce::String& file_name)
{
    int size = 0;
    const char* data = get_named_resource(file_name.replaceCharacter('.', '_').toRawUTF8(), size);
    return { data, static_cast<size_t>(size), false };
}
} // namespace zelk
