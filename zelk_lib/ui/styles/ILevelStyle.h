#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"
#include "zelk_lib/ui/styles/IStyle.h"
#include "zelk_lib/ui/styles/StyleTable.h"

#include <optional>

namespace zelk
{
/// All that a level style gets to know of its display.
struct LevelFace
{
    /// `hot` is the zone from 0 dB up.
    [[nodiscard]] juce::Colour lit_colour(bool hot) const;
    [[nodiscard]] juce::Colour unlit_colour(bool hot) const;

    // Written by the layout.
    float n_leds = 50.0f;
    NamedColour active_clr { "shade7" };
    NamedColour inactive_clr { "shade3" };
    NamedColour hot_clr { "shade4" };
    NamedColour clipped_clr { "red" };
    NamedColour hot_clipped_clr { "alarm_red" };

    /// One look at the peak meter.
    struct Reading
    {
        float level01 = 0.0f;
        bool clipped = false;
        float zero_db01 = 0.0f; ///< where 0 dB lies on the scale of `level01`
    };

    // Brought up to date by the display before it paints.
    std::optional<Reading> reading; ///< empty without a meter: nothing is drawn
    float outline_thick = 1.0f;     ///< the display's `frame_thick`, here a fraction of its width
    juce::Colour outline_colour;    ///< the display's `frame_clr`
};

/// How a level meter is drawn.
struct ILevelStyle : IStyle<ILevelStyle>
{
    [[nodiscard]] static StyleTable<ILevelStyle> table();

    virtual void paint(juce::Graphics& g, const LevelFace& face) = 0;
};

[[nodiscard]] inline std::unique_ptr<ILevelStyle> create_level_style(const juce::String& id)
{
    return create_style<ILevelStyle>(id);
}
} // namespace zelk
