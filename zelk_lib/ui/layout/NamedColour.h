#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// A colour addressed by its name in the ColourRegistry. It is looked up when it is made and again whenever `name`
/// has changed, so call `get` in every paint. Message thread only.
class NamedColour
{
public:
    /// An optional colour that is not set.
    NamedColour();
    explicit NamedColour(juce::String colour_name);

    /// The colour to paint with: its high-contrast variant while that mode is on.
    [[nodiscard]] juce::Colour get() const;

    /// False while the name is "<not_set>".
    [[nodiscard]] bool is_set() const;

    juce::String name;

private:
    void _refresh() const;

    mutable juce::String _resolved_name;
    mutable juce::Colour _colour;
};
} // namespace zelk
