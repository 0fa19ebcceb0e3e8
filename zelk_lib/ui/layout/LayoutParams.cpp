/*
 * Finds layout parameters by name in two tables, one for numbers and one for texts, whose entries
 * point at the values, so that a caller can write through the result.
 */
#include "zelk_lib/ui/layout/LayoutParams.h"

namespace zelk
{
namespace
{
template <typename Value>
Value* find_in(const std::map<juce::String, Value*>& table, const juce::String& name)
{
    const auto entry = table.find(name);
    // An unknown name gives null and adds no entry.
    return entry != table.end() ? entry->second : nullptr;
}

template <typename Value>
juce::StringArray names_in(const std::map<juce::String, Value*>& table)
{
    juce::StringArray names;
    // The map is ordered, so the names come out sorted.
    for (const auto& entry : table)
        names.add(entry.first);
    return names;
}
} // namespace

void LayoutParams::clear()
{
    // Drops only the pointers; the values stay untouched.
    _floats.clear();
    _strings.clear();
}

float* LayoutParams::find_float(const juce::String& name) const
{
    return find_in(_floats, name);
}

juce::String* LayoutParams::find_string(const juce::String& name) const
{
    return find_in(_strings, name);
}

juce::StringArray LayoutParams::float_names() const
{
    return names_in(_floats);
}

juce::StringArray LayoutParams::string_names() const
{
    return names_in(_strings);
}
} // namespace zelk
