#pragma once

#include "zelk_lib/ui/styles/IStyle.h"
#include "zelk_lib/ui/styles/SliderFace.h"
#include "zelk_lib/ui/styles/StyleTable.h"

namespace juce
{
class Slider;
}

namespace zelk
{
/// How a slider is drawn. To add a style, write one header in `slider/` and name it in `table`.
struct ISliderStyle : IStyle<ISliderStyle>
{
    [[nodiscard]] static StyleTable<ISliderStyle> table();

    /// Whatever it looks like, a styled slider has no text box and is turned by dragging either way.
    static void configure(juce::Slider& slider);

    /// Paints a bound slider. Both values run from 0 to 1; `modulated` is `value` with its modulation applied.
    virtual void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) = 0;

    /// Paints a slider that has no parameter, and so no modulation.
    virtual void paint(juce::Graphics& g, float value, const SliderFace& face) { paint(g, value, value, face); }

    void set_area(const juce::Rectangle<float>& bounds) override;

    /// Whether the area is taller than wide. Styles that keep an area of their own decide for themselves.
    bool vertical = false;
};

[[nodiscard]] inline std::unique_ptr<ISliderStyle> create_slider_style(const juce::String& id)
{
    return create_style<ISliderStyle>(id);
}
} // namespace zelk
