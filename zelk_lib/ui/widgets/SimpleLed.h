#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A round lamp. It has no state: its owner switches it by renaming "on_clr". Layout type "LED".
class SimpleLed : public juce::Component, public Layoutable
{
public:
    explicit SimpleLed(EditorContext& editor);

    void paint(juce::Graphics& g) override;

private:
    NamedColour _on_clr { "led_on_clr" };
    NamedColour _shine_clr { "led_shine_clr" };
    float _pseudo_3d = 1.0f;
};
} // namespace zelk
