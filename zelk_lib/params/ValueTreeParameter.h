#pragma once

#include "zelk_lib/core/CachedValue.h"
#include "zelk_lib/params/FloatValue.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zelk
{
/// A value that lives in the "value" property of a node of the state, unknown to the host.
class ValueTreeParameter : public FloatValue, private juce::ValueTree::Listener
{
public:
    /// A node without a usable value is given the default. The undo manager may be null.
    ValueTreeParameter(const juce::ValueTree& tree, const juce::NormalisableRange<float>& range, float default01,
                       juce::UndoManager* undo_manager, const juce::String& name);

    [[nodiscard]] float get_value() const noexcept override { return _value.get(); }
    [[nodiscard]] float get_default01() const noexcept override { return _default01; }
    [[nodiscard]] const juce::NormalisableRange<float>& get_range() const noexcept override { return _range; }

    void set_value(float value01) override;
    void set_value01(float value01) override;
    void begin_gesture() override { _on_gesture_changed.emit(true); }
    void end_gesture() override { _on_gesture_changed.emit(false); }

private:
    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;

    juce::ValueTree _tree;
    CachedValue _value;
    const juce::NormalisableRange<float> _range;
    const float _default01;
};
} // namespace zelk
