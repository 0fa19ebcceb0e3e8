/*
 * Paints evenly spaced LEDs from left to right, each lit or unlit and normal or hot by its index.
 */
#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"

namespace zelk
{
/// A row of LEDs, each as wide as the gap after it.
struct DefaultLevelStyle : NamedStyle<DefaultLevelStyle, ILevelStyle>
{
    static constexpr auto id = "default";

    void paint(juce::Graphics& g, const LevelFace& face) override
    {
        // Fewer than one LED paints nothing, which also keeps the division below from dividing by
        // zero.
        if (!face.reading || face.n_leds < 1.0f)
            return;

        const float pitch = area.getWidth() / face.n_leds;
        const float count = std::trunc(face.n_leds);
        for (int i = 0; i < static_cast<int>(count); ++i)
        {
            const auto led = static_cast<float>(i);
            // With 10 LEDs, a level of 0.35 lights 0 to 3, and 0 dB at 0.75 makes 8 and 9 hot.
            const bool lit = led < count * face.reading->level01;
            const bool hot = led >= count * face.reading->zero_db01;
            fill_rect(g, area.withX(led * pitch).withWidth(pitch * 0.5f),
                      lit ? face.lit_colour(hot) : face.unlit_colour(hot));
        }
    }
};
} // namespace zelk
