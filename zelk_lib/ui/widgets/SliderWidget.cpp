/*
 * Turns mouse, wheel and key input into movements of a framework slider, reports them as signals,
 * and draws the result through a style. A syncer ties the slider to the bound value and is
 * replaced when another value is bound. With a parameter, painting takes the plain and the
 * modulated position from it, and a timer repaints when either has moved. The face that the style
 * reads is refreshed at binding and again at each paint.
 */
#include "zelk_lib/ui/widgets/SliderWidget.h"

#include "zelk_lib/params/PluginParam.h"

namespace zelk
{
namespace
{
constexpr float fine_wheel_factor = 0.1f;
}

SliderWidget::SliderWidget(EditorContext& editor, const ISliderStyle* style)
    : Layoutable(editor, *this),
      Syncable(static_cast<Layoutable&>(*this)),
      ComponentTimer(editor),
      _style(style)
{
    // Also without a style: the framework's text box would hide part of the red that reports a misspelled id.
    ISliderStyle::configure(*this);
    setWantsKeyboardFocus(true);
}

// The parameter must not be null. It is stored before bind_value runs, because that emits a signal
// whose listeners may ask get_param for the new parameter.
void SliderWidget::sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager)
{
    _param = std::move(param);
    _update_face();

    if (_param->desc.help_text.isNotEmpty())
        set_tooltip(_param->desc.help_text);

    bind_value(_param->float_value, undo_manager);

    // Modulation moves the dial without any signal, so it is polled.
    start_timer(animation_period_ms);
}

void SliderWidget::bind_value(const std::shared_ptr<FloatValue>& value, ZelkUndoManager* undo_manager)
{
    // Binding the same value again keeps the syncer, along with the undo manager it was given, and
    // emits nothing.
    if (_syncer && _syncer->is_bound_to(*value))
        return;

    // The old syncer is destroyed before the new one is built, so two never act on this slider at
    // once. The signal connected below lives in the syncer, so each new one needs its own
    // connection.
    _syncer.emplace(value, *this, undo_manager);
    _syncer->on_float_value_changed().connect(this, [this](float changed) { _on_bound_value_changed.emit(changed); });
    // Another value may have been bound without any value changing, so listeners are told the
    // present one here.
    _on_bound_value_changed.emit(value->get_value());
}

void SliderWidget::set_style(const juce::String& id)
{
    _style.set(id);
    repaint();
}

void SliderWidget::apply_style(const juce::String& id, Layoutable& owner)
{
    _style.apply(id, owner);
    repaint();
}

void SliderWidget::paint(juce::Graphics& g)
{
    _update_face();

    if (_param != nullptr)
    {
        // Keeping the painted position lets on_timer stay idle until something has moved since.
        _shown = _read_position();
        _style.paint(g, _shown.value01, _shown.modulated01, *this);
    }
    else
    {
        // Without a parameter there is no modulated position, so the slider's own value is painted
        // as a proportion from 0 to 1.
        _style.paint(g, static_cast<float>(valueToProportionOfLength(getValue())), *this);
    }

    paint_frame(g);
}

void SliderWidget::resized()
{
    juce::Slider::resized();
    _style.set_area(getLocalBounds().toFloat());
}

void SliderWidget::on_timer()
{
    if (_param == nullptr)
        return;

    // The exchange stores the new position and returns the old one for the comparison. If
    // modulation moves from 0.5 to 0.6 while the value stays at 0.5, the positions differ and the
    // dial is repainted once.
    if (const auto position = _read_position(); std::exchange(_shown, position) != position)
        repaint();
}

SliderWidget::Position SliderWidget::_read_position() const
{
    return { _param->float_value->get_value01(), _param->get_modulated_value01() };
}

void SliderWidget::_update_face()
{
    enabled = isEnabled();

    if (_param == nullptr)
        return;

    if (!binding)
        binding = Binding {};

    binding->bipolar = _param->desc.bipolar;
    binding->has_mod_sources = _param->has_modulation();
    binding->plain_value = _param->float_value->get_value();

    // This runs at every paint, so the list of names is copied only when it differs.
    if (binding->choice_names != _param->desc.choices)
        binding->choice_names = _param->desc.choices;
}

void SliderWidget::mouseDown(const juce::MouseEvent& event)
{
    _is_context_press = event.mods.isRightButtonDown();

    if (!_is_context_press)
        juce::Slider::mouseDown(event);
    else if (auto* parent = getParentComponent())
        parent->mouseDown(event);
}

void SliderWidget::mouseDrag(const juce::MouseEvent& event)
{
    // The movement is mirrored about the point of the press. For a press at (100, 100) dragged to
    // (110, 95) with reverse_x above 0, the slider sees (90, 95).
    if (!_is_context_press)
        juce::Slider::mouseDrag(
            event.withNewPosition(event.mouseDownPosition + _mirrored(event.position - event.mouseDownPosition)));
}

void SliderWidget::mouseUp(const juce::MouseEvent& event)
{
    // The press decides, not the release: a drag during which the right button went down must still end its gesture.
    if (!_is_context_press)
        juce::Slider::mouseUp(event);
    else if (auto* parent = getParentComponent())
        parent->mouseUp(event);
}

void SliderWidget::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Any modifier key makes the wheel finer: a deltaY of 0.5 becomes 0.05, or -0.05 with
    // reverse_y above 0.
    const auto factor = event.mods.isAnyModifierKeyDown() ? fine_wheel_factor : 1.0f;
    const auto delta = _mirrored({ wheel.deltaX, wheel.deltaY }) * factor;

    // Work on a copy, so that the other wheel details reach the framework unchanged.
    auto adjusted = wheel;
    adjusted.deltaX = delta.x;
    adjusted.deltaY = delta.y;
    juce::Slider::mouseWheelMove(event, adjusted);
}

juce::Point<float> SliderWidget::_mirrored(juce::Point<float> movement) const
{
    return { reverse_x > 0.0f ? -movement.x : movement.x, reverse_y > 0.0f ? -movement.y : movement.y };
}

bool SliderWidget::keyPressed(const juce::KeyPress& key)
{
    // Returning false leaves the key to the parent components, so arrows with a modifier remain
    // free for other uses.
    if (step_direction(key) == 0 || key.getModifiers().isAnyModifierKeyDown())
        return false;

    // The framework reports no drag for a key, so the step would join the previous undo step and get no gesture.
    const ScopedDragNotification drag(*this);
    return juce::Slider::keyPressed(key);
}

int SliderWidget::step_direction(const juce::KeyPress& key)
{
    if (key.isKeyCode(juce::KeyPress::upKey) || key.isKeyCode(juce::KeyPress::rightKey))
        return 1;

    return key.isKeyCode(juce::KeyPress::downKey) || key.isKeyCode(juce::KeyPress::leftKey) ? -1 : 0;
}

void SliderWidget::valueChanged()
{
    _on_slider_value_changed.emit();
}

void SliderWidget::startedDragging()
{
    on_drag_start.emit();
}

void SliderWidget::stoppedDragging()
{
    on_drag_stop.emit();
}

juce::String SliderWidget::getTextFromValue(double value)
{
    if (_param == nullptr)
        return juce::Slider::getTextFromValue(value);

    return value_to_text(static_cast<float>(value), _param->desc.decimals);
}
} // namespace zelk
