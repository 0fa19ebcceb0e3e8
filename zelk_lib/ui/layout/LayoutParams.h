#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

#include <map>

namespace zelk
{
/// A layout parameter that acts as a switch is a float too.
[[nodiscard]] constexpr bool is_flag_set(float flag) noexcept
{
    return flag > 0.5f;
}

/// The values that a line of the layout text can set, by name. The table only points at them: whoever registers a
/// value keeps it alive, or clears the table first. A name that is registered again points at the later value.
class LayoutParams
{
public:
    /// Written `name=0.5`.
    void add_float_param(const juce::String& name, float& value) { _floats[name] = &value; }

    /// Written `name="text"`.
    void add_string_param(const juce::String& name, juce::String& value) { _strings[name] = &value; }

    /// Written `name="shade4"`: a string parameter that holds the colour's name.
    void add_colour_param(const juce::String& name, NamedColour& colour) { add_string_param(name, colour.name); }

    void clear();

    /// Null when nothing of that kind has the name.
    [[nodiscard]] float* find_float(const juce::String& name) const;
    [[nodiscard]] juce::String* find_string(const juce::String& name) const;

    [[nodiscard]] juce::StringArray float_names() const;
    [[nodiscard]] juce::StringArray string_names() const;

private:
    std::map<juce::String, float*> _floats;
    std::map<juce::String, juce::String*> _strings;
};
} // namespace zelk
