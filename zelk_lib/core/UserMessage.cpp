/*
 * Keeps one information and one warning, each with its own countdown on a shared one-second timer,
 * and emits what the line should now show, the warning first.
 */
#include "zelk_lib/core/UserMessage.h"

namespace zelk
{
namespace
{
constexpr int tick_ms = 1000;
constexpr int info_ticks = 10;
constexpr int warning_ticks = 20;
} // namespace

bool UserMessage::TimedText::tick()
{
    // Runs out at -1, not at 0: a count of 10 takes eleven ticks, so 10 to 11 seconds on the
    // free-running timer.
    if (ticks_left == inactive || --ticks_left != inactive)
        return false;

    text.clear();
    return true;
}

UserMessage::UserMessage()
{
    startTimer(tick_ms);
}

UserMessage::~UserMessage()
{
    stopTimer();
}

void UserMessage::show_info(const juce::String& text)
{
    _info = { text, info_ticks };
    if (_warning.text.isEmpty())
        _on_message.emit({ text, false });
}

void UserMessage::show_warning(const juce::String& text)
{
    _warning = { text, warning_ticks };
    _on_message.emit({ text, true });
}

void UserMessage::timerCallback()
{
    if (_warning.tick())
        _on_message.emit({ _info.ticks_left > 0 ? _info.text : juce::String(), false });
    else if (_info.tick() && _warning.ticks_left == TimedText::inactive)
        _on_message.emit({});
}
} // namespace zelk
