#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/widgets/NoteMarker.h"
#include "zelk_lib/ui/widgets/PianoKeys.h"

#include <atomic>
#include <vector>

namespace zelk
{
/// Shows the notes that an MPE instrument holds, over a keyboard: across by pitch, upwards by timbre. With
/// style="classic" the keyboard has keys that the mouse can play; any other style draws it as lines.
///
/// The instrument calls from the thread that feeds it. Those calls only queue an event for the message thread.
class MPEWidget : public juce::Component,
                  public Layoutable,
                  public juce::MPEInstrument::Listener,
                  public juce::TooltipClient,
                  private juce::AsyncUpdater
{
public:
    static constexpr int max_notes_shown = 16;
    static constexpr int max_waiting_events = 2047; ///< Further ones are dropped.

    /// A key, and how hard a press at that spot strikes it: from 0 to 127, more towards the key's lower end.
    struct Strike
    {
        int note = PianoKeys::no_note;
        float velocity = 0.0f;
    };

    /// The instrument must outlive the widget, and must not be fed while the widget is made or destroyed.
    MPEWidget(EditorContext& editor, juce::MPEInstrument& instrument);
    ~MPEWidget() override;

    /// Forgets all notes. Any thread.
    void reset_notes();

    [[nodiscard]] juce::Point<float> note_position(const juce::MPENote& note) const;
    [[nodiscard]] Strike note_at_position(juce::Point<float> position) const;

    void noteAdded(juce::MPENote note) override { _post({ Event::added, note }); }
    void noteReleased(juce::MPENote note) override { _post({ Event::released, note }); }
    void notePressureChanged(juce::MPENote note) override { _post({ Event::changed, note }); }
    void notePitchbendChanged(juce::MPENote note) override { _post({ Event::changed, note }); }
    void noteTimbreChanged(juce::MPENote note) override { _post({ Event::changed, note }); }
    void noteKeyStateChanged(juce::MPENote note) override { _post({ Event::changed, note }); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    juce::String getTooltip() override { return get_tooltip(); }

    /// What the mouse plays: the note, and its velocity (0 for a note off).
    Signal<int, float> _on_note_on;
    Signal<int, float> _on_note_off;

private:
    struct Event
    {
        enum Kind
        {
            added,
            released,
            changed,
            reset,
        };

        Kind kind = reset;
        juce::MPENote note;
    };

    void _post(const Event& event);
    void handleAsyncUpdate() override;
    void _apply(const Event& event);
    void _show_added(const juce::MPENote& note);
    void _place_markers();

    void _play(Strike strike);
    void _release_mouse_note();

    [[nodiscard]] bool _is_classic() const { return _style == "classic"; }
    [[nodiscard]] PianoKeys _get_keys() const;
    [[nodiscard]] float _x_on_lines(double bent_note) const;
    void _paint_keys(juce::Graphics& g) const;
    void _paint_lines(juce::Graphics& g) const;
    void _paint_c3(juce::Graphics& g, float x, float font_height, int box_scale,
                   juce::Justification justification) const;

    juce::String _style = "lines";
    NamedColour _black_key_clr { "shade3" };
    NamedColour _white_key_clr { "shade7" };
    NamedColour _oct_line_clr { "shade5" };
    NamedColour _text_clr { "shade5" };
    NamedColour _note_clr { "shade7" };
    float _c3_size = 0.25f;    ///< Of the widget's height, or of a white key's width in the classic style.
    float _top_header = 0.1f;  ///< The share of the height above the keys.
    float _bot_header = 0.2f;  ///< And below them.
    float _white_key_w = 0.9f; ///< The share of its place that a white key fills, across.
    float _white_key_h = 1.0f; ///< And downwards.

    juce::MPEInstrument& _instrument;
    std::vector<std::unique_ptr<NoteMarker>> _markers;
    std::atomic<int> _mouse_note = PianoKeys::no_note;

    juce::SpinLock _writer_lock; ///< The queue takes one writer at a time; the reader needs no lock.
    juce::AbstractFifo _queue { max_waiting_events + 1 };
    std::vector<Event> _events;
};
} // namespace zelk
