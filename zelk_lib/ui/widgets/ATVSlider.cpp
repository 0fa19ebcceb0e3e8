/*
 * Keeps a JUCE slider and the shared depth property in step, and draws the depth. User input
 * changes the slider, and valueChanged() writes it to the property; a change of the property comes
 * back through _follow_property(), which must not echo it. Key steps share an undo transaction
 * that stays open until the focus changes. Screen readers use a value interface that acts like a
 * short drag.
 */
#include "zelk_lib/ui/widgets/ATVSlider.h"

#include "zelk_lib/core/ZelkUndoManager.h"

namespace zelk
{
namespace
{
constexpr double max_depth = 1.0;
constexpr double depth_step = 0.01;
constexpr int depth_decimals = 2;

class AtvValueInterface : public juce::AccessibilityValueInterface
{
public:
    explicit AtvValueInterface(juce::Slider& slider) : _slider(slider) {}

    [[nodiscard]] bool isReadOnly() const override { return false; }
    [[nodiscard]] double getCurrentValue() const override { return _slider.getValue(); }
    [[nodiscard]] juce::String getCurrentValueAsString() const override
    {
        return { getCurrentValue(), depth_decimals };
    }
    [[nodiscard]] AccessibleValueRange getRange() const override { return { { -max_depth, max_depth }, depth_step }; }

    void setValue(double depth) override
    {
        // Listeners get a drag start and end around the change, as with the mouse. The synchronous
        // notification makes the change arrive between the two.
        const juce::Slider::ScopedDragNotification drag(_slider);
        _slider.setValue(depth, juce::sendNotificationSync);
    }

    void setValueAsString(const juce::String& text) override { setValue(_slider.getValueFromText(text)); }

private:
    juce::Slider& _slider;
};
} // namespace

ATVSlider::ATVSlider(EditorContext& editor) : SliderWidget(editor)
{
    _is_enabled._on_change.connect(this, [this](bool is_enabled) { setEnabled(is_enabled); });
    _value._on_change.connect_async(this, &ATVSlider::_follow_property);

    setRange(-max_depth, max_depth);

    add_float_param("dot", _dot);
    add_float_param("ring", _ring);
    // The layout sets only the disabled colour under this name; the enabled ones are not
    // registered here.
    add_colour_param("symb_clr", _disabled_clr);
}

void ATVSlider::paint(juce::Graphics& g)
{
    const auto square = fit_square(getLocalBounds(), 0.0f, 0.0f).toFloat();
    const auto side = square.getWidth();

    g.setColour(_symbol_colour());
    g.fillEllipse(square.withSizeKeepingCentre(side * _dot, side * _dot));
    // The line is centred on the ellipse's edge, so half its thickness is taken off to keep the
    // ring inside the square.
    g.drawEllipse(square.reduced(side * _ring / 2.0f), side * _ring);

    if (!_is_enabled.get() || _get_depth() == 0.0f)
        return;

    const auto angle = _get_depth() * juce::MathConstants<float>::pi;

    juce::Path pie;
    // Angles run clockwise from the top and the smaller comes first. A depth of 0.5 fills the
    // upper right quarter, -0.5 the upper left, and 1 the whole right half.
    pie.addPieSegment(square, std::min(angle, 0.0f), std::max(angle, 0.0f), 0.0f);
    g.setColour(_pie_clr.get());
    g.fillPath(pie);
}

juce::Colour ATVSlider::_symbol_colour() const
{
    if (!_is_enabled.get())
        return _disabled_clr.get();

    return (observer.is_mouse_over.get() ? _hoovered_clr : _zero_clr).get();
}

void ATVSlider::_follow_property(float depth)
{
    // Also ends the round trip of a depth that valueChanged() has just written.
    if (depth == _get_depth())
        return;

    // A depth from another thread may be out of date by now, so it is not written back unless the range changed it.
    {
        // JUCE calls valueChanged() from within setValue() even for an asynchronous notification,
        // which only defers the listeners. The flag therefore covers exactly this call.
        const juce::ScopedValueSetter following(_is_following, true);
        setValue(depth, juce::sendNotificationAsync);
    }

    // A depth of 1.5 is clamped to 1 and has to go back to the property. The flag is cleared by
    // now, so valueChanged() writes it.
    if (depth != _get_depth())
        valueChanged();
}

void ATVSlider::valueChanged()
{
    if (!_is_following)
        _value.set(_get_depth());
}

void ATVSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    // Set on the property rather than the slider, which then follows through _follow_property().
    _value.set(0.0f);
    on_double_click.emit();
}

bool ATVSlider::keyPressed(const juce::KeyPress& key)
{
    const auto direction = step_direction(key);

    if (direction == 0)
        return false;

    // Begun only when none is open and not ended here, so a run of key steps can be undone as one.
    if (auto& undo_manager = ui.get_undo_manager(); !undo_manager.is_in_transaction())
        undo_manager.beginNewTransaction("ATV change mod_depth via keypress");

    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    // A direction of 1 turns 0.5 into 0.51. At the end of the range the value stays, but the key
    // still counts as used.
    setValue(getValue() + direction * depth_step, juce::sendNotificationSync);
    return true;
}

void ATVSlider::focusGained(FocusChangeType)
{
    // A transaction left open elsewhere must not absorb this control's first key step.
    _close_open_transaction();
}

void ATVSlider::focusLost(FocusChangeType)
{
    _close_open_transaction();
}

void ATVSlider::_close_open_transaction()
{
    if (auto& undo_manager = ui.get_undo_manager(); undo_manager.is_in_transaction())
        undo_manager.end_transaction();
}

std::unique_ptr<juce::AccessibilityHandler> ATVSlider::createAccessibilityHandler()
{
    juce::AccessibilityActions actions;
    actions.addAction(juce::AccessibilityActionType::showMenu, [this] { observer._on_right_mouse_down.emit(); });

    return std::make_unique<juce::AccessibilityHandler>(
        *this, juce::AccessibilityRole::slider, std::move(actions),
        juce::AccessibilityHandler::Interfaces(std::make_unique<AtvValueInterface>(*this)));
}
} // namespace zelk
