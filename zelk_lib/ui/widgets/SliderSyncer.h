#pragma once

#include "zelk_lib/ui/widgets/FloatValueSyncer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Keeps a slider and a value in step. The slider takes the value's range, default and text conversion; whatever
/// it reports as a drag (a wheel step and a double click too) becomes one gesture and one undo transaction.
/// Must be destroyed before the slider.
class SliderSyncer : public Receiver, private juce::Slider::Listener
{
public:
    SliderSyncer(std::shared_ptr<FloatValue> value, juce::Slider& slider, ZelkUndoManager* undo_manager);
    ~SliderSyncer() override;

    [[nodiscard]] bool is_bound_to(const FloatValue& value) const noexcept;

    /// Follows the value, whoever changed it, in its own units.
    [[nodiscard]] Signal<float>& on_float_value_changed() noexcept { return _syncer._on_float_value_changed; }

private:
    void _init(const std::shared_ptr<FloatValue>& value);

    void sliderValueChanged(juce::Slider*) override;
    void sliderDragStarted(juce::Slider*) override;
    void sliderDragEnded(juce::Slider*) override;
    void _on_value_changed(float value);

    juce::Slider& _slider;
    FloatValueSyncer _syncer;
    bool _updating = false;
};
} // namespace zelk
