#pragma once

#include "zelk_lib/core/SharedProperty.h"
#include "zelk_lib/ui/widgets/SliderWidget.h"

namespace zelk
{
/// An attenuverter: a modulation depth from -1 to 1, drawn as a slice of a pie in a ring. It has no style.
/// Layout type "ATVSlider".
class ATVSlider : public SliderWidget
{
public:
    explicit ATVSlider(EditorContext& editor);

    void paint(juce::Graphics& g) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    void valueChanged() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    /// Set them to drive the control, observe them to follow it.
    SharedProperty<bool> _is_enabled { "ATVSlider::_is_enabled", true };
    SharedProperty<float> _value { "atv_slider::_value", 0.0f };

    Signal<> on_double_click { "atv_slider::on_double_click" };

private:
    [[nodiscard]] float _get_depth() const { return static_cast<float>(getValue()); }
    [[nodiscard]] juce::Colour _symbol_colour() const;
    void _follow_property(float depth);
    void _close_open_transaction();

    /// As shares of the control's size: the diameter of the centre dot, and the thickness of the ring.
    float _dot = 0.1f;
    float _ring = 0.05f;

    NamedColour _pie_clr { "atv_pie_clr" };
    NamedColour _zero_clr { "atv_zero_clr" };
    NamedColour _disabled_clr { "atv_disabled_clr" };
    NamedColour _hoovered_clr { "atv_hoovered" };
    bool _is_following = false;
};
} // namespace zelk
