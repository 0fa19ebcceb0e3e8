#pragma once

#include "zelk_lib/ui/layout/ComponentTimer.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
/// The line that shows the tooltip of whatever is under the mouse, in place of floating windows.
class ToolTipWidget : public TextLabel, public ComponentTimer
{
public:
    /// With tooltips switched off in `settings`, or without settings, only the switch's own tooltip shows.
    ToolTipWidget(EditorContext& editor, const juce::PropertySet* settings);

    void paint(juce::Graphics& g) override;
    void on_timer() override;

private:
    [[nodiscard]] bool _is_busy_elsewhere(const juce::Component& under_mouse) const;

    const juce::PropertySet* _settings;
};
} // namespace zelk
