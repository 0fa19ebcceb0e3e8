#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// A wedge that grows from its tip and changes colour above a 0 dB mark: filled at the modulated value, outlined at
/// the value.
struct GainStyle : NamedStyle<GainStyle, ISliderStyle>
{
    static constexpr auto id = "gain";

    float line_thick = 0.05f; ///< of the full wedge's width
    float db0 = 0.7f;         ///< the mark above the tip, of the full wedge's height
    NamedColour top_clr { "red" };
    NamedColour bot_clr { "green" };
    NamedColour back { "invisible" }; ///< a layout may set it; it does not show

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("line_thick", line_thick);
        params.add_float_param("db0", db0);
        params.add_colour_param("top_clr", top_clr);
        params.add_colour_param("bot_clr", bot_clr);
        params.add_colour_param("back", back);
    }

    void set_area(const Box& bounds) override { area = scaled_about_centre(bounds, 0.95f); }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float value, float modulated, const SliderFace& face) override
    {
        const auto frame = area.withSizeKeepingCentre(area.getWidth() * 0.95f, area.getHeight() * 0.8f);
        fill_path(g, _wedge(frame, modulated),
                  linear_gradient(top_clr.get(), frame.getTopLeft(), bot_clr.get(), frame.getBottomLeft(),
                                  { { 1.0f - db0, bot_clr.get() } }));
        stroke_path(g, _wedge(frame, value), frame.getWidth() * line_thick, face.bar_clr.get());
    }

private:
    [[nodiscard]] static juce::Path _wedge(const Box& frame, float level)
    {
        constexpr float smallest = 0.03f;
        const float size = juce::jlimit(smallest, 1.0f, level);

        juce::Path wedge;
        wedge.addTriangle(frame.getRelativePoint(0.5f, 1.0f), frame.getRelativePoint(0.5f - size * 0.5f, 1.0f - size),
                          frame.getRelativePoint(0.5f + size * 0.5f, 1.0f - size));
        return wedge;
    }
};
} // namespace zelk
