#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
/// The names that one section's presets go by. The numbered sections OSC1 and OSC2, and FX1 and FX2, share theirs:
/// a preset of OSC1 stores "osc1_pitch" as "osc$_pitch" and restores into OSC2 as "osc2_pitch".
struct SectionNames
{
    explicit SectionNames(const juce::String& section);

    /// Between a name of the section's own and the form that its presets store. Names of other sections pass.
    [[nodiscard]] juce::String to_generic(const juce::String& name) const;
    [[nodiscard]] juce::String to_own(const juce::String& name) const;

    /// A stored name as it applies to this section: "$" becomes the section's digit, if it has one.
    [[nodiscard]] juce::String applied(const juce::String& name) const;

    juce::String generic_name; ///< every "1" and "2" replaced by "$": the root type of a preset file
    juce::String generic_type; ///< the same in lower case: the type of the stored part
    juce::String own_prefix, generic_prefix;
    juce::String digit;
};
} // namespace zelk
