#pragma once

#include "tests/ui/styles/StyleProbe.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk::test
{
// The colours of a SliderProbe.
inline constexpr auto bar = "light_blue", track = "purple", grab = "yellow", chosen = "pink";

/// A slider of 200 by 200 pixels, in colours that are easy to tell apart.
struct SliderProbe : StyleProbe<ISliderStyle, SliderFace>
{
    SliderProbe(EditorContext& editor, const juce::String& params, int width = 200, int height = 200)
        : StyleProbe(editor)
    {
        face.bar_clr.name = bar;
        face.back_clr.name = track;
        face.grab_clr.name = grab;
        face.selected_clr.name = chosen;
        add_float_param("grab_size", face.grab_size);
        add_float_param("pan_like", face.pan_like);
        add_float_param("with_frame", face.with_frame);
        apply_params(*this, params);
        setSize(width, height);
    }
};

/// The pixel `radius` away from the middle of a square SliderProbe, `degrees` clockwise from 12 o'clock.
inline juce::Point<int> polar(float degrees, float radius)
{
    return juce::Point(100.0f, 100.0f).getPointOnCircumference(radius, juce::degreesToRadians(degrees)).toInt();
}

inline juce::String style_param(const juce::String& id)
{
    return "style=" + id.quoted() + " ";
}
} // namespace zelk::test
