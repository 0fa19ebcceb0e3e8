#pragma once

#include "zelk_lib/ui/widgets/TextToggleButton.h"

namespace zelk
{
/// A text switch that lies on a filled pill while it is on.
class RoundedTextButton : public TextToggleButton
{
public:
    using TextToggleButton::TextToggleButton;

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;
};
} // namespace zelk
