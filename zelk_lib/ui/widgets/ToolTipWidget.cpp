#include "zelk_lib/ui/widgets/ToolTipWidget.h"

#include "zelk_lib/platform/System.h"
#include "zelk_lib/state/SettingsKeys.h"

namespace zelk
{
namespace
{
constexpr int poll_period_ms = 100;
}

ToolTipWidget::ToolTipWidget(EditorContext& editor, const juce::PropertySet* settings)
    : TextLabel(editor),
      ComponentTimer(editor),
      _settings(settings)
{
    start_timer(poll_period_ms);
}

void ToolTipWidget::paint(juce::Graphics& g)
{
    const auto shows_tooltips = _settings != nullptr && _settings->getBoolValue(SettingsKeys::SHOW_TOOLTIPS, true);

    if (text.isNotEmpty() && (shows_tooltips || text.containsIgnoreCase("TOOLTIPS")))
        TextLabel::paint(g);
}

void ToolTipWidget::on_timer()
{
    const auto* under_mouse = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();

    if (under_mouse != nullptr && _is_busy_elsewhere(*under_mouse))
        return;

    const auto* widget = dynamic_cast<const Layoutable*>(under_mouse);

    if (widget == nullptr)
        set_text({});
    else if (!under_mouse->isCurrentlyBlockedByAnotherModalComponent())
        set_text(widget->get_tooltip());
}

bool ToolTipWidget::_is_busy_elsewhere(const juce::Component& under_mouse) const
{
    return under_mouse.getTopLevelComponent() != getTopLevelComponent() || !platform::host_is_in_foreground()
           || juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
}
} // namespace zelk
