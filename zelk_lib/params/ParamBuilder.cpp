#include "zelk_lib/params/ParamBuilder.h"

#include <algorithm>
#include <cmath>

namespace zelk
{
namespace
{
ParamDescription in_choice_form(ParamDescription description)
{
    jassert(description.choices.size() >= 2);
    const auto last_index = static_cast<float>(std::max(description.choices.size() - 1, 1));

    // The default index is the builder's default as a share of the builder's own maximum, which is 1 unless it was
    // given a range; an index beyond the last choice stands for the last.
    const auto index = std::trunc(description.default01 * description.range.end);
    description.range = { 0.0f, last_index };
    description.default01 = std::clamp(index / last_index, 0.0f, 1.0f);
    description.decimals = -1;
    description.unit_label.clear();
    return description;
}
} // namespace

ParamBuilder::ParamBuilder(const juce::String& id, const juce::String& short_name, const juce::String& name)
{
    _description.id = id;
    _description.short_name = short_name;
    _description.name = name;
    _description.default01 = 0.0f;
    _description.decimals = 2;
    _description.is_host_param = true;
    _description.automatable = true;
}

ParamBuilder ParamBuilder::range(float min, float max, float interval) const
{
    return _with(&ParamDescription::range, { min, max, interval });
}

ParamBuilder ParamBuilder::skew_centre(float centre) const
{
    auto skewed = _description.range;
    skewed.setSkewForCentre(centre);
    return _with(&ParamDescription::range, skewed);
}

void ParamBuilder::add(ParamTable& table) const
{
    table.try_emplace(_description.id, has_choices() ? in_choice_form(_description) : _description);
}
} // namespace zelk
