#pragma once

#include "plugin/TheProcessor.h"
#include "plugin/TheUi.h"
#include "tests/support/Messages.h"
#include "zelk_lib/state/SettingsKeys.h"

#include <benchmark/benchmark.h>

#include <chrono>

/// The editor as a host shows it, for the benchmarks that time what the musician waits for.
namespace zelk::bench
{
using Clock = std::chrono::steady_clock;

inline constexpr int max_wait_ms = 10000;

/// Whether an editor has been opened in this process, which makes the next one cheaper.
inline bool editor_opened = false;

inline double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Counts the frames that reach the editor's window: a see-through child in front of everything is painted last.
class FrameProbe final : public juce::Component, private juce::ComponentListener
{
public:
    explicit FrameProbe(juce::Component& editor) : _editor(editor)
    {
        setInterceptsMouseClicks(false, false);
        setAlwaysOnTop(true);
        setBounds(editor.getLocalBounds());
        editor.addAndMakeVisible(this);
        editor.addComponentListener(this);
    }

    ~FrameProbe() override
    {
        _editor.removeComponentListener(this);
        _editor.removeChildComponent(this);
    }

    void paint(juce::Graphics&) override { ++frames; }

    /// Delivers messages until a frame has been painted after the call.
    [[nodiscard]] bool wait_for_frame()
    {
        const int before = frames;
        return test::pump_until([&] { return frames > before; }, max_wait_ms);
    }

    int frames = 0;

private:
    void componentMovedOrResized(juce::Component&, bool, bool) override { setBounds(_editor.getLocalBounds()); }

    juce::Component& _editor;
};

/// A processor, with the software background and the first scale, and its editor on the desktop as a host shows it.
class Session
{
public:
    Session()
    {
        auto& settings = _processor.get_settings();
        settings.setValue(SettingsKeys::DISABLE_OPEN_GL, true);
        settings.setValue(SettingsKeys::DEFAULT_UI_SCALE, 1.0);
    }

    ~Session() { close(); }

    /// From `createEditor` to the editor on the desktop; the frame follows.
    TheUi& open()
    {
        close();
        _editor.reset(dynamic_cast<TheUi*>(_processor.createEditorIfNeeded()));
        editor_opened = true;
        _probe = std::make_unique<FrameProbe>(*_editor);
        _editor->setTopLeftPosition(100, 100);
        _editor->addToDesktop(juce::ComponentPeer::windowIsTemporary);
        _editor->setVisible(true);
        return *_editor;
    }

    void close()
    {
        if (_editor == nullptr)
            return;
        _probe.reset();
        _processor.editorBeingDeleted(_editor.get());
        _editor.reset();
        test::pump_messages();
    }

    /// Opens the editor and waits for its first frame.
    [[nodiscard]] bool open_and_paint(benchmark::State& state)
    {
        open();
        if (probe().wait_for_frame())
            return true;
        state.SkipWithError("The editor painted no frame");
        return false;
    }

    [[nodiscard]] TheUi& editor() const { return *_editor; }
    [[nodiscard]] FrameProbe& probe() const { return *_probe; }
    [[nodiscard]] TheProcessor& processor() noexcept { return _processor; }

private:
    TheProcessor _processor;
    std::unique_ptr<TheUi> _editor;
    std::unique_ptr<FrameProbe> _probe;
};

} // namespace zelk::bench
