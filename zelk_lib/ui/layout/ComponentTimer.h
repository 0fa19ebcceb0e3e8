#pragma once

#include "zelk_lib/core/Receiver.h"

#include <juce_events/juce_events.h>

namespace zelk
{
class EditorContext;

/// The base of widgets that animate or poll. It ticks only while the editor is showing, so that a hidden editor costs
/// nothing. Message thread only.
class ComponentTimer
{
public:
    /// For widgets that follow a moving value: about 30 pictures a second.
    static constexpr int animation_period_ms = 33;

    explicit ComponentTimer(EditorContext& editor);
    virtual ~ComponentTimer() = default;

    void start_timer(int period_ms);
    void stop_timer() { start_timer(0); }

    /// The period at which it is ticking now; 0 while it is stopped or the editor is hidden.
    [[nodiscard]] int get_running_period_ms() const { return _ticker.getTimerInterval(); }

    virtual void on_timer() = 0;

private:
    /// A member and not a base, which leaves juce::Timer and Receiver to the widget's other bases.
    struct Ticker : juce::Timer, Receiver
    {
        explicit Ticker(ComponentTimer& timer) : owner(timer) {}
        void timerCallback() override { owner.on_timer(); }

        ComponentTimer& owner;
    };

    void _follow_editor();

    EditorContext& _editor;
    int _period_ms = 0;
    Ticker _ticker { *this };
};
} // namespace zelk
