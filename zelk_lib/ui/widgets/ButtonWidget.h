#pragma once

#include "zelk_lib/core/EmitGuard.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/widgets/SyncableButton.h"

namespace zelk
{
/// What all buttons share, on top of one of the framework's button classes: a place in the layout, the binding to a
/// parameter, a second tooltip for the off state, and clicks by keyboard or screen reader that look like a press.
template <typename Button>
class ButtonWidget : public Button, public Layoutable, public SyncableButton
{
public:
    [[nodiscard]] juce::String get_tooltip() const override
    {
        return !this->getToggleState() && _tooltip_off.isNotEmpty() ? _tooltip_off : Layoutable::get_tooltip();
    }

    void triggerClick() override
    {
        // Whoever hears of the press may close the dialog that holds this button.
        EmitGuard guard(this);

        if (announce_press(guard) == BailoutState::no_bailout)
            Button::triggerClick();
    }

protected:
    template <typename... ButtonArgs>
    explicit ButtonWidget(EditorContext& editor, ButtonArgs... button_args)
        : Button(button_args...),
          Layoutable(editor, *this),
          SyncableButton(*this, *this)
    {
        add_string_param("tooltip_off", _tooltip_off);
    }

    /// Emits the observer's signals that a click without a mouse stands for.
    virtual BailoutState announce_press(EmitGuard& guard) { return guard.emit_checked(observer._on_mouse_down); }

private:
    juce::String _tooltip_off;
};
} // namespace zelk
