/*
 * Translates between a section's own names and the generic ones with "$", by swapping a prefix
 * from a small table.
 */
#include "zelk_lib/params/SectionNames.h"

#include <array>

namespace zelk
{
namespace
{
/// The numbered sections and their (own, generic) prefixes.
constexpr std::array<std::array<const char*, 3>, 4> numbered_sections { {
    { "OSC1", "osc1", "osc$" },
    { "OSC2", "osc2", "osc$" },
    { "FX1", "fx1", "fx$" },
    { "FX2", "fx2", "fx$" },
} };

juce::String replace_prefix(const juce::String& name, const juce::String& from, const juce::String& to)
{
    // From "osc$" to "osc2", "osc$_pitch" keeps its "_pitch" and becomes "osc2_pitch".
    return from.isNotEmpty() && name.startsWith(from) ? to + name.substring(from.length()) : name;
}
} // namespace

// generic_type is made from generic_name, which must stay declared before it, as members are
// initialised in the order of declaration.
SectionNames::SectionNames(const juce::String& section)
    : generic_name(section.replace("1", "$").replace("2", "$")),
      generic_type(generic_name.toLowerCase())
{
    for (const auto& [name, own, generic] : numbered_sections)
        if (section == name)
        {
            own_prefix = own;
            generic_prefix = generic;
        }

    // This does not depend on the table: a section "ABC2" would get the digit "2" but no prefixes.
    if (section.endsWithChar('1') || section.endsWithChar('2'))
        digit = section.getLastCharacters(1);
}

juce::String SectionNames::to_generic(const juce::String& name) const
{
    return replace_prefix(name, own_prefix, generic_prefix);
}

juce::String SectionNames::to_own(const juce::String& name) const
{
    return replace_prefix(name, generic_prefix, own_prefix);
}

juce::String SectionNames::applied(const juce::String& name) const
{
    return digit.isEmpty() ? name : name.replace("$", digit);
}
} // namespace zelk
