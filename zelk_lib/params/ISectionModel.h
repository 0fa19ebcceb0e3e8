#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
class BlockStripState;

/// What section presets ask of the model. The defaults suit a product whose sections hold only parameters.
class ISectionModel
{
public:
    using NamedValues = juce::Array<juce::NamedValueSet::NamedValue>;

    virtual ~ISectionModel() = default;

    /// The values that belong to the section's sound but are neither parameters nor in its part of the state.
    [[nodiscard]] virtual NamedValues get_section_named_values(const juce::String& /*section*/) const { return {}; }

    /// Called with no values when the section is reset.
    virtual void set_section_named_values(const juce::String& /*section*/, const NamedValues& /*values*/) {}

    /// The values that a preset may set; only their names count.
    [[nodiscard]] virtual NamedValues get_accepted_named_values(const juce::String& /*section*/) const { return {}; }

    /// The strip that holds the section's blocks, or null.
    [[nodiscard]] virtual BlockStripState* find_section(const juce::String& /*section*/) { return nullptr; }
};
} // namespace zelk
