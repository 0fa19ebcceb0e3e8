#pragma once

#include "zelk_lib/params/ParamDescription.h"

namespace zelk
{
/// Describes a parameter; unless told otherwise, an automatable host parameter from 0 to 1 that starts at 0.
///
///     ParamBuilder("cutoff", "CUT", "Cutoff").range(20.0f, 20000.0f).skew_centre(1000.0f).unit("Hz").add();
class [[nodiscard]] ParamBuilder
{
public:
    ParamBuilder(const juce::String& id, const juce::String& short_name, const juce::String& name);

    /// A linear range; call skew_centre() afterwards to bend it.
    ParamBuilder range(float min, float max, float interval = 0.0f) const;

    /// The plain value that lies in the middle of the dial's travel.
    ParamBuilder skew_centre(float centre) const;

    /// At least two names. They replace the range, the decimals and the unit.
    ParamBuilder choices(const juce::StringArray& names) const { return _with(&ParamDescription::choices, names); }

    ParamBuilder default01(float value01) const { return _with(&ParamDescription::default01, value01); }
    ParamBuilder decimals(int places) const { return _with(&ParamDescription::decimals, places); }
    ParamBuilder unit(const juce::String& label) const { return _with(&ParamDescription::unit_label, label); }
    ParamBuilder help(const juce::String& text) const { return _with(&ParamDescription::help_text, text); }
    ParamBuilder section(const juce::String& name) const { return _with(&ParamDescription::section, name); }
    ParamBuilder order_index(int index) const { return _with(&ParamDescription::order_index, index); }
    ParamBuilder mod_scale(float factor) const { return _with(&ParamDescription::mod_scale, factor); }
    ParamBuilder host_param(bool on) const { return _with(&ParamDescription::is_host_param, on); }
    ParamBuilder automatable(bool on) const { return _with(&ParamDescription::automatable, on); }
    ParamBuilder in_selection_group(bool on) const { return _with(&ParamDescription::in_selection_group, on); }
    ParamBuilder bipolar(bool on = true) const { return _with(&ParamDescription::bipolar, on); }

    [[nodiscard]] bool has_choices() const noexcept { return !_description.choices.isEmpty(); }

    /// Enters the description in the table, unless its id is there already.
    void add(ParamTable& table = get_param_descriptions()) const;

private:
    template <typename Field>
    ParamBuilder _with(Field ParamDescription::*field, const Field& value) const
    {
        auto copy = *this;
        copy._description.*field = value;
        return copy;
    }

    ParamDescription _description;
};
} // namespace zelk
