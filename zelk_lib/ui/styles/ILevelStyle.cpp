/*
 * Lists the level styles and picks a meter's colours by zone and clipping.
 */
#include "zelk_lib/ui/styles/ILevelStyle.h"

#include "zelk_lib/ui/styles/level/BlockLevelStyle.h"
#include "zelk_lib/ui/styles/level/DefaultLevelStyle.h"

namespace zelk
{
StyleTable<ILevelStyle> ILevelStyle::table()
{
    static constexpr StyleEntry<ILevelStyle> styles[] = {
        style_entry<DefaultLevelStyle>,
        style_entry<BlockLevelStyle>,
    };
    return styles;
}

juce::Colour LevelFace::lit_colour(bool hot) const
{
    // Without a reading the meter counts as not clipped.
    if (reading && reading->clipped)
        return (hot ? hot_clipped_clr : clipped_clr).get();
    return (hot ? hot_clr : active_clr).get();
}

juce::Colour LevelFace::unlit_colour(bool hot) const
{
    // The hot zone has `hot_clr` lit or unlit; only clipping changes it.
    return (hot ? hot_clr : inactive_clr).get();
}
} // namespace zelk
