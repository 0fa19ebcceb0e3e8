#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_events/juce_events.h>

namespace zelk
{
/// What the editor's message line shows. An information lasts about 10 seconds and a warning about 20; an
/// information that arrives during a warning waits behind it, while its own time runs. Message thread only.
class UserMessage : private juce::Timer
{
public:
    struct Msg
    {
        /// Empty clears the line.
        juce::String text;
        bool is_error = false;

        bool operator==(const Msg&) const = default;
    };

    UserMessage();
    ~UserMessage() override;

    void show_info(const juce::String& text);
    void show_warning(const juce::String& text);

    /// One second has passed.
    void timerCallback() override;

    Signal<Msg> _on_message;

private:
    struct TimedText
    {
        static constexpr int inactive = -1;

        /// True on the tick on which the text runs out, which clears it.
        bool tick();

        juce::String text;
        int ticks_left = inactive;
    };

    TimedText _info;
    TimedText _warning;
};
} // namespace zelk
