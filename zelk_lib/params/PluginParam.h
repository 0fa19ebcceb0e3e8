#pragma once

#include "zelk_lib/params/FloatValue.h"
#include "zelk_lib/params/ParamDescription.h"
#include "zelk_lib/params/modulation/ModValueOffsets.h"

#include <memory>

namespace zelk
{
/// A parameter whole: its description, its value and the modulation on top of it.
/// The getters of numbers are fit for the audio thread; the setters belong to the message thread.
class PluginParam
{
public:
    PluginParam(ParamDescription description, std::shared_ptr<FloatValue> value, int num_voices = 0);

    [[nodiscard]] const juce::String& get_id() const noexcept { return desc.id; }

    /// The plain value that the audio code uses: modulated, clamped to the range and snapped to its interval.
    [[nodiscard]] float get_modulated_value() const noexcept;
    [[nodiscard]] float get_modulated_value01() const noexcept;
    [[nodiscard]] bool has_modulation() const { return mod_offsets.has_sources(); }

    [[nodiscard]] bool is_on() const noexcept { return float_value->get_value01() > 0.5f; }
    [[nodiscard]] bool is_off() const noexcept { return !is_on(); }

    [[nodiscard]] int get_num_choices() const noexcept { return desc.choices.size(); }
    [[nodiscard]] bool is_two_choice() const noexcept { return get_num_choices() == 2; }
    [[nodiscard]] int get_choice_index() const noexcept;
    [[nodiscard]] juce::String get_choice_text() const { return desc.choices[get_choice_index()]; }

    // Each of these is one whole gesture. Choosing does nothing to a parameter without choices.
    void set_value_with_gesture(float value);
    void set_value01_with_gesture(float value01);
    void select_choice(int index);
    void select_next_choice();
    void reset_to_description_default();

    /// An amount below 0.5 moves the value by that much at most; a larger one, or a choice, is drawn afresh.
    void randomize_param_values(float amount, juce::Random& random = juce::Random::getSystemRandom());

    const ParamDescription desc;
    const std::shared_ptr<FloatValue> float_value;
    ModValueOffsets mod_offsets;
};
} // namespace zelk
