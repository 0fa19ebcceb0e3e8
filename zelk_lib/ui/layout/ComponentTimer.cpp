/*
 * Runs the ticker only while a period is wanted and the editor shows, re-evaluating both whenever
 * either changes.
 */
#include "zelk_lib/ui/layout/ComponentTimer.h"

#include "zelk_lib/ui/layout/EditorContext.h"

namespace zelk
{
ComponentTimer::ComponentTimer(EditorContext& editor) : _editor(editor)
{
    _editor._on_showing_changed.connect(&_ticker, [this] { _follow_editor(); });
}

void ComponentTimer::start_timer(int period_ms)
{
    // Kept even while the editor is hidden, so that ticking resumes at this period when it shows.
    _period_ms = period_ms;
    _follow_editor();
}

void ComponentTimer::_follow_editor()
{
    if (_editor.is_showing() && _period_ms > 0)
        _ticker.startTimer(_period_ms);
    else
        _ticker.stopTimer();
}
} // namespace zelk
