/*
 * Joins a stored value, its description and a modulation offset into the numbers that callers
 * read. Modulation is added on reading and leaves the stored value alone. The setters all end in
 * set_value01_with_gesture(), whether they start from a plain value, a choice, the default or a
 * random draw.
 */
#include "zelk_lib/params/PluginParam.h"

#include <algorithm>

namespace zelk
{
PluginParam::PluginParam(ParamDescription description, std::shared_ptr<FloatValue> value, int num_voices)
    : desc { std::move(description) },
      float_value { std::move(value) },
      mod_offsets { num_voices }
{
}

float PluginParam::get_modulated_value() const noexcept
{
    return float_value->from_value01(get_modulated_value01());
}

float PluginParam::get_modulated_value01() const noexcept
{
    // A stored 0.9 with an offset sum of 0.5 and a mod_scale of 0.5 makes 1.15, which is clamped
    // to 1.
    return std::clamp(float_value->get_value01() + mod_offsets.offset_sum * desc.mod_scale, 0.0f, 1.0f);
}

int PluginParam::get_choice_index() const noexcept
{
    // An index that went through the range may come back a hair below itself.
    constexpr float rounding_slack = 0.0001f;
    // The cast drops the fraction: 1.99995 alone would give 1, with the slack it gives 2.
    return static_cast<int>(float_value->get_value() + rounding_slack);
}

void PluginParam::set_value_with_gesture(float value)
{
    set_value01_with_gesture(float_value->to_value01(value));
}

void PluginParam::set_value01_with_gesture(float value01)
{
    zelk::set_value01_with_gesture(*float_value, value01);
}

void PluginParam::select_choice(int index)
{
    // Of 5 choices, index 2 becomes 2 / 4 = 0.5. A single choice would divide by zero.
    if (get_num_choices() > 1)
        set_value01_with_gesture(static_cast<float>(index) / static_cast<float>(get_num_choices() - 1));
}

void PluginParam::select_next_choice()
{
    if (get_num_choices() > 1)
        select_choice((get_choice_index() + 1) % get_num_choices());
}

void PluginParam::reset_to_description_default()
{
    set_value01_with_gesture(desc.default01);
}

void PluginParam::randomize_param_values(float amount, juce::Random& random)
{
    // A draw stays below 1; stretched a little, it can reach the top of the range.
    constexpr float stretch = 1.001f;

    if (get_num_choices() > 0)
    {
        select_choice(random.nextInt(get_num_choices()));
    }
    else if (amount >= 0.5f)
    {
        set_value01_with_gesture(random.nextFloat() * stretch);
    }
    else
    {
        const float step = random.nextFloat() * amount;
        set_value01_with_gesture(float_value->get_value01() + (random.nextBool() ? step : -step));
    }
}
} // namespace zelk
