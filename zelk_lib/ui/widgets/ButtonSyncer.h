#pragma once

#include "zelk_lib/ui/widgets/FloatValueSyncer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Keeps a button's toggle state and a value in step: on above 0.5, and a click writes 1 or 0.
/// Must be destroyed before the button.
class ButtonSyncer : public Receiver, private juce::Button::Listener
{
public:
    ButtonSyncer(std::shared_ptr<FloatValue> value, juce::Button& button, ZelkUndoManager* undo_manager);
    ~ButtonSyncer() override;

private:
    void buttonClicked(juce::Button*) override;
    void _on_value_changed(float value);

    juce::Button& _button;
    FloatValueSyncer _syncer;
    bool _updating = false;
};
} // namespace zelk
