#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_core/juce_core.h>

namespace zelk
{
/// A file that announces its changes, compared by full path. Message thread only.
class FileProperty
{
public:
    [[nodiscard]] const juce::File& get() const noexcept { return _file; }

    /// Emits only when the path differs from the stored one.
    void set(const juce::File& file);

    Signal<juce::File> _on_change { "FileProperty::_on_change" };

private:
    juce::File _file;
};
} // namespace zelk
