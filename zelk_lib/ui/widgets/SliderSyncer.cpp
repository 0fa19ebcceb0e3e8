/*
 * Binds a slider to a FloatValue in both directions. _init gives the slider the value's range,
 * texts and default; after that, slider moves go to the value through `_syncer`, and changes of
 * the value come back through _on_value_changed. The `_updating` flag marks that way back, so that
 * a change is not written to the value a second time.
 */
#include "zelk_lib/ui/widgets/SliderSyncer.h"

#include "zelk_lib/params/FloatValue.h"

namespace zelk
{
namespace
{
using FloatRange = juce::NormalisableRange<float>;

constexpr double fine_drag_sensitivity = 1.0;
constexpr int fine_drag_threshold_px = 1;
constexpr double fine_drag_offset = 0.0;

/// One of the float range's conversions, in the form that a slider's range takes.
auto widened(const FloatRange& range, float (FloatRange::*convert)(float) const)
{
    // The lambda works on its own copy of the float range, which keeps any custom conversions that
    // the range carries. The slider passes the limits with each call, so they are written into the
    // copy first.
    return [range = range, convert](double start, double end, double value) mutable
    {
        range.start = static_cast<float>(start);
        range.end = static_cast<float>(end);
        return static_cast<double>((range.*convert)(static_cast<float>(value)));
    };
}

juce::NormalisableRange<double> to_slider_range(const FloatRange& range)
{
    juce::NormalisableRange<double> result(range.start, range.end, widened(range, &FloatRange::convertFrom0to1),
                                           widened(range, &FloatRange::convertTo0to1),
                                           widened(range, &FloatRange::snapToLegalValue));
    // The constructor that takes conversion functions leaves these at their defaults, yet the
    // slider reads the interval, for instance to choose how many decimals to show.
    result.interval = range.interval;
    result.skew = range.skew;
    result.symmetricSkew = range.symmetricSkew;
    return result;
}
} // namespace

SliderSyncer::SliderSyncer(std::shared_ptr<FloatValue> value, juce::Slider& slider, ZelkUndoManager* undo_manager)
    : _slider(slider),
      _syncer(std::move(value), undo_manager)
{
    _syncer._on_float_value_changed.connect(this, &SliderSyncer::_on_value_changed);
    _init(_syncer.get_float_value());

    // Any keyboard modifier makes a drag follow the mouse's speed, which is finer.
    _slider.setVelocityModeParameters(fine_drag_sensitivity, fine_drag_threshold_px, fine_drag_offset, true,
                                      juce::ModifierKeys::allKeyboardModifiers);
}

SliderSyncer::~SliderSyncer()
{
    unlink_all();
    _slider.removeListener(this);
}

bool SliderSyncer::is_bound_to(const FloatValue& value) const noexcept
{
    // Compares identity: another value with the same number does not match.
    return _syncer.get_float_value().get() == &value;
}

void SliderSyncer::_init(const std::shared_ptr<FloatValue>& value)
{
    // Both text functions share ownership of the value, so it lives as long as the slider holds
    // them, even after this object is gone.
    _slider.valueFromTextFunction = [value](const juce::String& text)
    { return static_cast<double>(value->text_to_value(text)); };
    _slider.textFromValueFunction = [value](double number) { return value->value_to_text(static_cast<float>(number)); };
    _slider.setDoubleClickReturnValue(true, value->from_value01(value->get_default01()));
    // The range goes before the value, because the slider forces a new value into its current
    // range.
    _slider.setNormalisableRange(to_slider_range(value->get_range()));
    _slider.setValue(value->get_value(), juce::dontSendNotification);
    // The silent setValue skips this hook, so it is called by hand. The listener is added last, so
    // nothing during the setup is written back to the value.
    _slider.valueChanged();
    _slider.addListener(this);
}

void SliderSyncer::sliderValueChanged(juce::Slider*)
{
    // Changes made while the right button is down are not passed on to the value.
    if (!_updating && !juce::ModifierKeys::currentModifiers.isRightButtonDown())
        _syncer.set_value(static_cast<float>(_slider.getValue()));
}

void SliderSyncer::sliderDragStarted(juce::Slider*)
{
    _syncer.begin_gesture();
}

void SliderSyncer::sliderDragEnded(juce::Slider*)
{
    _syncer.end_gesture();
}

void SliderSyncer::_on_value_changed(float value)
{
    const juce::ScopedValueSetter updating(_updating, true);
    // The notification must be synchronous: sliderValueChanged then runs while `_updating` is
    // still set. An asynchronous one would arrive after the flag is restored and write the value
    // back.
    _slider.setValue(value, juce::sendNotificationSync);
}
} // namespace zelk
