#pragma once

#include "tools/host/abuse/Counts.h"
#include "tools/host/abuse/Slot.h"

namespace vusk_host
{
/// Opens the editors of random instances, each in a window of its own, and closes each again after a while, with
/// no more open at once than the run allows. Message thread.
class EditorWindows
{
public:
    /// No editor opens before `first_open_ms`.
    EditorWindows(int most_at_once, double first_open_ms, juce::Random& random, Counts& counts);

    /// Opens the editor of an instance now and then.
    void open_when_due(Slots& slots, double now_ms);

    void close(Slot& slot);
    void close_due(Slots& slots, double now_ms);
    void close_all(Slots& slots);

private:
    const int _most_at_once;
    juce::Random& _random;
    Counts& _counts;
    const double _first_open_ms;
    int _open = 0;
    double _next_open_ms = 0.0;
};
} // namespace vusk_host
