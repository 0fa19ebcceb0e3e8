/*
 * Picks a slider's colours from `enabled` and `selected`; when it is disabled the back only
 * darkens, while bar and grab lose their saturation first.
 */
#include "zelk_lib/ui/styles/SliderFace.h"

namespace zelk
{
namespace
{
juce::Colour greyed(const NamedColour& colour, float dimming)
{
    return colour.get().withSaturation(0.0f).darker(dimming);
}
} // namespace

juce::Colour SliderFace::back_colour(float dimming) const
{
    return enabled ? back_clr.get() : back_clr.get().darker(dimming);
}

juce::Colour SliderFace::value_colour(float dimming) const
{
    // When disabled, the bar is greyed from `bar_clr` even if the slider is selected, so
    // `selected_clr` does not show.
    return enabled ? selected_or_value_colour() : greyed(bar_clr, dimming);
}

juce::Colour SliderFace::value_colour_unselected() const
{
    return enabled ? bar_clr.get() : greyed(bar_clr, usual_dimming);
}

juce::Colour SliderFace::grab_colour_dimmed() const
{
    return enabled ? grab_clr.get() : greyed(grab_clr, usual_dimming);
}

juce::Colour SliderFace::selected_or(const NamedColour& colour) const
{
    return (selected ? selected_clr : colour).get();
}
} // namespace zelk
