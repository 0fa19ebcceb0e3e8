#pragma once

#include "zelk_lib/ui/layout/ComponentTimer.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"
#include "zelk_lib/ui/styles/StyleHolder.h"

namespace zelk
{
class PeakMeter;

/// Shows a peak meter through a level style. It repaints only while the level moves.
class LevelDisplay : public juce::Component, public Layoutable, public ComponentTimer
{
public:
    /// Without a meter it shows only its frame.
    LevelDisplay(EditorContext& editor, std::shared_ptr<const PeakMeter> meter);

    void on_params_applied() override;
    void on_timer() override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    std::shared_ptr<const PeakMeter> _meter;
    juce::String _style_id = "default";
    StyleHolder<ILevelStyle> _style;
    LevelFace _face;
    float _shown_level01 = -1.0f;
};
} // namespace zelk
