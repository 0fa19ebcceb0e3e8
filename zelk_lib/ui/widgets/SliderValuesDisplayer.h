#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace zelk
{
class LabeledSlider;
class Receiver;
class TextLabel;

/// Makes a label show the value of a slider's parameter. The connections last as long as `receiver`, which the
/// slider and the label must outlive. A slider may be bound before or after. Message thread only.
namespace SliderValuesDisplayer
{
using Conversion = std::function<juce::String(float value)>;
using IdleText = std::function<juce::String()>;

/// Shows the value while the slider is dragged, and the idle text otherwise.
void enable(Receiver& receiver, LabeledSlider& slider, TextLabel& label, IdleText idle_text, Conversion conversion);
void enable(Receiver& receiver, LabeledSlider& slider, TextLabel& label, const juce::String& idle_text,
            Conversion conversion);

/// The same in the slider's own label, with the parameter's name as the idle text. While the slider is unbound, the
/// first form shows "unsynced" and the second nothing.
void enable(Receiver& receiver, LabeledSlider& slider);
void enable(Receiver& receiver, LabeledSlider& slider, Conversion conversion);

/// Keeps the value in the slider's own label.
void show_always(Receiver& receiver, LabeledSlider& slider, Conversion conversion);
void show_always(Receiver& receiver, LabeledSlider& slider, const juce::String& prefix, const juce::String& suffix);

/// Writes the value into the slider's own label, once. Does nothing while the slider is unbound.
void show_value(LabeledSlider& slider, const Conversion& conversion);

/// The parameter's own text with its unit: "50 %".
[[nodiscard]] Conversion create_normal_conversion_function(const LabeledSlider& slider);

/// The current value as an offset: "+3 st", "-3 st", and no number at all for "0". A parameter that cannot be
/// negative gets no "+".
[[nodiscard]] juce::String signed_value_text(const LabeledSlider& slider, const juce::String& prefix,
                                             const juce::String& suffix);
} // namespace SliderValuesDisplayer
} // namespace zelk
