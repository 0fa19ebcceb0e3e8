/*
 * Lists the slider styles and holds the behaviour they inherit. `configure` sets up the slider
 * widget and touches no style, while `set_area` gives a style the bounds and the orientation that
 * its `paint` may rely on, so it has to run before painting.
 */
#include "zelk_lib/ui/styles/ISliderStyle.h"

#include "zelk_lib/ui/styles/slider/BlurStyle.h"
#include "zelk_lib/ui/styles/slider/ColourDotStyle.h"
#include "zelk_lib/ui/styles/slider/ContrastStyle.h"
#include "zelk_lib/ui/styles/slider/CurveSliderStyles.h"
#include "zelk_lib/ui/styles/slider/DialSliderStyle.h"
#include "zelk_lib/ui/styles/slider/ElegantDialStyle.h"
#include "zelk_lib/ui/styles/slider/EllipseStyle.h"
#include "zelk_lib/ui/styles/slider/FlatBarSliderStyle.h"
#include "zelk_lib/ui/styles/slider/FullDialStyle.h"
#include "zelk_lib/ui/styles/slider/GainStyle.h"
#include "zelk_lib/ui/styles/slider/IrisPosStyle.h"
#include "zelk_lib/ui/styles/slider/MoireLinesStyle.h"
#include "zelk_lib/ui/styles/slider/MoonStyle.h"
#include "zelk_lib/ui/styles/slider/OctopusStyle.h"
#include "zelk_lib/ui/styles/slider/PanStyle.h"
#include "zelk_lib/ui/styles/slider/PellorSliderStyle.h"
#include "zelk_lib/ui/styles/slider/PieStyle.h"
#include "zelk_lib/ui/styles/slider/PolarCurveStyles.h"
#include "zelk_lib/ui/styles/slider/RoundStyle.h"
#include "zelk_lib/ui/styles/slider/SmoothStyle.h"
#include "zelk_lib/ui/styles/slider/SpreadStyle.h"
#include "zelk_lib/ui/styles/slider/StarStyle.h"
#include "zelk_lib/ui/styles/slider/TiltStyle.h"
#include "zelk_lib/ui/styles/slider/TuningStyle.h"
#include "zelk_lib/ui/styles/slider/Tz5LuxurySliderStyle.h"
#include "zelk_lib/ui/styles/slider/Tz5SliderStyle.h"
#include "zelk_lib/ui/styles/slider/UnisonStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
StyleTable<ISliderStyle> ISliderStyle::table()
{
    // Each entry names a concrete type, so the header that declares it must be included above. The
    // array is static and outlives the call.
    static constexpr StyleEntry<ISliderStyle> styles[] = {
        style_entry<FlatBarSliderStyle>,
        style_entry<DialSliderStyle>,
        style_entry<ElegantDialStyle>,
        style_entry<FullDialStyle>,
        style_entry<PellorSliderStyle>,
        style_entry<OctopusStyle>,
        style_entry<ColourDotStyle>,
        style_entry<MoireLinesStyle>,
        style_entry<SpiralStyle>,
        style_entry<StarStyle>,
        style_entry<SpreadStyle>,
        style_entry<RoseStyle>,
        style_entry<IrisPosStyle>,
        style_entry<TiltStyle>,
        style_entry<PanStyle>,
        style_entry<GainStyle>,
        style_entry<MoonStyle>,
        style_entry<SmoothStyle>,
        style_entry<TuningStyle>,
        style_entry<Tz5SliderStyle>,
        style_entry<Tz5LuxurySliderStyle>,
        style_entry<CurveSliderStyle>,
        style_entry<CurveAttackSliderStyle>,
        style_entry<CurveDecaySliderStyle>,
        style_entry<UnisonStyle>,
        style_entry<BlurStyle>,
        style_entry<ContrastStyle>,
        style_entry<RoundStyle>,
        style_entry<PieStyle>,
        style_entry<EllipseStyle>,
    };
    return styles;
}

// Static, so it works on a slider whatever its style, or before it has one. The header only
// forward-declares `juce::Slider`, so the full definition comes from the include above.
void ISliderStyle::configure(juce::Slider& slider)
{
    slider.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
    // With `NoTextBox`, the read-only flag and the two sizes have nothing to act on.
    slider.setTextBoxStyle(juce::Slider::NoTextBox, false, 0, 0);
}

// Replaces the base version and so must store the area itself. A style that overrides this in turn
// has to call it or set `vertical` on its own, or the flag stays false.
void ISliderStyle::set_area(const juce::Rectangle<float>& bounds)
{
    area = bounds;
    // A square counts as horizontal: 20 by 100 gives true, 100 by 100 gives false.
    vertical = bounds.getHeight() > bounds.getWidth();
}
} // namespace zelk
