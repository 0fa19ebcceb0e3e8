#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>

namespace zelk
{
/// Lets a product write the value texts of some parameters itself. The host may ask on any thread.
class Value2StringAccessor
{
public:
    virtual ~Value2StringAccessor() = default;

    /// The text of a plain value, or an empty text to leave it to the parameter's description.
    [[nodiscard]] virtual juce::String value_to_string(const juce::String& id, float value) const = 0;
};

/// Everything about a parameter but its value. Written with a ParamBuilder.
struct ParamDescription
{
    static constexpr int no_order_index = -666;

    juce::String id { "*** INVALID ***" };
    juce::String short_name; ///< The label in the editor.
    juce::String name;       ///< The name in the host.
    juce::String unit_label;
    juce::String help_text;
    juce::String section;

    juce::NormalisableRange<float> range;
    float default01 = 0.5f;
    int decimals = -1;         ///< Below 0: as many as the value needs.
    juce::StringArray choices; ///< The plain value of a choice parameter is an index into these.
    float mod_scale = 1.0f;    ///< Scales the modulation offset.

    bool is_host_param = false;
    bool automatable = false;
    int version_hint = 1;
    int order_index = no_order_index; ///< The position in the host's list; counts only if all host parameters have one.

    bool in_selection_group = true; ///< Whether the parameter's slider can be the selected one of its group.
    bool bipolar = false;           ///< Drawn from the middle of the range.

    /// The accessor may be null; otherwise it must live as long as the host may ask for texts.
    [[nodiscard]] std::unique_ptr<juce::RangedAudioParameter>
    _create_ranged_audio_parameter(const Value2StringAccessor* accessor) const;
};

/// Descriptions by id.
using ParamTable = std::map<juce::String, ParamDescription>;

/// The table that all instances share. It starts with "amt", for modulation amounts, and never shrinks.
/// Message thread only.
[[nodiscard]] ParamTable& get_param_descriptions();

/// A default-constructed description when the table has none of this id.
[[nodiscard]] ParamDescription get_param_description(const juce::String& id,
                                                     const ParamTable& table = get_param_descriptions());

[[nodiscard]] bool is_skewed(const ParamDescription& description);

/// The table's host parameters: by order index if all have one, otherwise by id.
[[nodiscard]] juce::AudioProcessorValueTreeState::ParameterLayout
create_parameter_layout(const Value2StringAccessor* accessor, const ParamTable& table = get_param_descriptions());

/// With 0 decimals the value is rounded to an integer, halves away from zero; below 0 it gets as many as it needs.
[[nodiscard]] juce::String value_to_text(float value, int decimals);

/// The accessor's text, or else the number, followed by the unit.
[[nodiscard]] juce::String format_param_value(const juce::String& id, const Value2StringAccessor* accessor, float value,
                                              int decimals, const juce::String& unit_label);

/// The number that the text begins with, or 0.
[[nodiscard]] float parse_param_value(const juce::String& text);
} // namespace zelk
