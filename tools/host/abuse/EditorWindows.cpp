/*
 * Shows plug-in editors for random spans of time. Opening picks a slot, makes the editor while the
 * slot is held, and stores the window and its closing time in the slot itself; closing goes
 * through one method that keeps the number of open windows right.
 */
#include "tools/host/abuse/EditorWindows.h"

namespace vusk_host
{
namespace
{
/// A window of its own for each editor, as hosts give them.
class EditorWindow final : public juce::DocumentWindow
{
public:
    EditorWindow(juce::AudioProcessorEditor* editor, int index)
        : juce::DocumentWindow { "Vusk " + juce::String(index), juce::Colours::black, 0 }
    {
        // The window now owns the editor and deletes it when it goes, and takes its size from it.
        setContentOwned(editor, true);
        setTopLeftPosition(40 * index, 30 * index);
        setVisible(true);
    }
};
} // namespace

EditorWindows::EditorWindows(int most_at_once, double first_open_ms, juce::Random& random, Counts& counts)
    : _most_at_once { most_at_once },
      _random { random },
      _counts { counts },
      _first_open_ms { first_open_ms }
{
}

void EditorWindows::open_when_due(Slots& slots, double now_ms)
{
    if (now_ms < _next_open_ms)
        return;
    auto& slot = slots[_random.nextInt(abuse_instance_count)];
    if (now_ms < _first_open_ms || _open >= _most_at_once || slot.window != nullptr)
        return;
    // Time and count change only once a window exists, so a failed attempt is free to be repeated
    // on the next tick.
    slot.while_held(
        [&](HostedPlugin& plugin)
        {
            auto* editor = plugin.instance().createEditorIfNeeded();
            if (editor == nullptr)
                return;
            slot.window = std::make_unique<EditorWindow>(editor, slot.index);
            // The window stays for 200 to 3200 ms, and the next may open within a second.
            slot.window_closes_at_ms = now_ms + 200.0 + 3000.0 * _random.nextDouble();
            _next_open_ms = now_ms + 1000.0 * _random.nextDouble();
            _open++;
            _counts.editor_opens++;
        });
}

void EditorWindows::close(Slot& slot)
{
    if (slot.window == nullptr)
        return;
    slot.window.reset();
    _open--;
}

void EditorWindows::close_due(Slots& slots, double now_ms)
{
    for (auto& slot : slots)
        if (slot.window != nullptr && now_ms >= slot.window_closes_at_ms)
            close(slot);
}

void EditorWindows::close_all(Slots& slots)
{
    for (auto& slot : slots)
        close(slot);
}
} // namespace vusk_host
