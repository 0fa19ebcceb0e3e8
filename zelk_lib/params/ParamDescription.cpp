/*
 * Turns parameter descriptions into host parameters and plain values into text and back. The table
 * is built on first use, and `create_parameter_layout` picks its host parameters, orders them and
 * creates each one. The created parameters format and parse through the same two functions that
 * other values can use, so their text agrees everywhere.
 */
#include "zelk_lib/params/ParamDescription.h"

#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/params/ParamBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelk
{
namespace
{
ParamTable make_initial_table()
{
    ParamTable table;
    // The table must be passed here: the default argument would call `get_param_descriptions`
    // while its static is still being initialised.
    ParamBuilder("amt", "AMT", "Amt").default01(1.0f).decimals(-1).host_param(false).add(table);
    return table;
}

} // namespace

std::unique_ptr<juce::RangedAudioParameter>
ParamDescription::_create_ranged_audio_parameter(const Value2StringAccessor* accessor) const
{
    // Holds copies of the description's fields, so the description may go away, but only the
    // pointer to `accessor`, which must outlive the parameter.
    const auto to_text = [accessor, id = id, decimals = decimals, unit_label = unit_label](float value, int)
    { return format_param_value(id, accessor, value, decimals, unit_label); };

    const auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                                .withAutomatable(automatable)
                                .withStringFromValueFunction(to_text)
                                .withValueFromStringFunction(&parse_param_value);

    // The framework expects the default as a plain value: a `default01` of 0.25 in a linear range
    // from 0 to 10 is handed over as 2.5.
    return std::make_unique<juce::AudioProcessorValueTreeState::Parameter>(
        juce::ParameterID(id, version_hint), name, range, range.convertFrom0to1(default01), attributes);
}

ParamTable& get_param_descriptions()
{
    static Lasting<ParamTable> table { make_initial_table() };
    return table.get();
}

ParamDescription get_param_description(const juce::String& id, const ParamTable& table)
{
    // An unknown id gives a default-constructed description, not an error.
    const auto found = table.find(id);
    return found != table.end() ? found->second : ParamDescription();
}

bool is_skewed(const ParamDescription& description)
{
    return description.range.skew != 1.0f;
}

juce::AudioProcessorValueTreeState::ParameterLayout create_parameter_layout(const Value2StringAccessor* accessor,
                                                                            const ParamTable& table)
{
    std::vector<const ParamDescription*> host_params;
    for (const auto& [id, description] : table)
        if (description.is_host_param)
            host_params.push_back(&description);

    const auto order_index = &ParamDescription::order_index;
    // A single host parameter without an index leaves them all in the table's order. Otherwise
    // they are sorted, and equal indices keep the table's order.
    if (std::ranges::count(host_params, ParamDescription::no_order_index, order_index) == 0)
        std::ranges::stable_sort(host_params, {}, order_index);

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (const auto* description : host_params)
        layout.add(description->_create_ranged_audio_parameter(accessor));

    return layout;
}

// For 2.5, zero decimals give "3", two give "2.50" and a negative number gives "2.5".
juce::String value_to_text(float value, int decimals)
{
    if (decimals == 0)
        return juce::String(static_cast<juce::int64>(std::llround(value)));

    return decimals > 0 ? juce::String(value, decimals) : juce::String(value);
}

juce::String format_param_value(const juce::String& id, const Value2StringAccessor* accessor, float value, int decimals,
                                const juce::String& unit_label)
{
    // An accessor that returns empty text leaves the value to the number format; the unit is
    // appended in either case.
    auto text = accessor != nullptr ? accessor->value_to_string(id, value) : juce::String();
    if (text.isEmpty())
        text = value_to_text(value, decimals);

    return unit_label.isEmpty() ? text : text + " " + unit_label;
}

// Reads the leading number and ignores what follows, so "440 Hz" gives 440; text without a number
// gives 0.
float parse_param_value(const juce::String& text)
{
    // The framework reads "nan" as a number, and no range can clamp that.
    const auto value = static_cast<float>(text.getDoubleValue());
    return std::isnan(value) ? 0.0f : value;
}
} // namespace zelk
