/*
 * Carries note changes from the instrument's thread to a fixed pool of markers, and turns mouse
 * presses into notes. Listener calls go through _post into a ring buffer; the message thread
 * drains it in handleAsyncUpdate, applies the events in order, places the markers and repaints. In
 * the classic style painting, marker positions and mouse hits share the key shapes from _get_keys,
 * so the key that is seen is the key that is played.
 */
#include "zelk_lib/ui/widgets/MPEWidget.h"

namespace zelk
{
namespace
{
constexpr int c3_note = 60;
constexpr int notes_per_octave = PianoKeys::notes_per_octave;
constexpr int no_note = PianoKeys::no_note;
constexpr float max_velocity = 127.0f;
constexpr float line_overhang = 0.1f; ///< How far the lines reach past the keys, as a share of the height.
} // namespace

// AbstractFifo keeps one slot free to tell a full queue from an empty one, so the buffer and the
// queue both need one slot more than the number of events that may wait.
MPEWidget::MPEWidget(EditorContext& editor, juce::MPEInstrument& instrument)
    : Layoutable(editor, *this),
      _instrument(instrument),
      _events(max_waiting_events + 1)
{
    add_string_param("style", _style);
    add_colour_param("black_key_clr", _black_key_clr);
    add_colour_param("white_key_clr", _white_key_clr);
    add_colour_param("oct_line_clr", _oct_line_clr);
    add_colour_param("text_clr", _text_clr);
    add_colour_param("note_clr", _note_clr);
    add_float_param("c3_size", _c3_size);
    add_float_param("top_header", _top_header);
    add_float_param("bot_header", _bot_header);
    add_float_param("white_key_w", _white_key_w);
    add_float_param("white_key_h", _white_key_h);

    for (int i = 0; i < max_notes_shown; ++i)
        addChildComponent(*_markers.emplace_back(std::make_unique<NoteMarker>(_note_clr)));

    set_tooltip("This depicts the incoming MIDI / MPE notes. Edit the curve for the keytrack modifier to the left.");
    _instrument.addListener(this);
}

MPEWidget::~MPEWidget()
{
    // The order matters: once the listener is gone, no instrument call can trigger a new update
    // after the cancel.
    _instrument.removeListener(this);
    cancelPendingUpdate();
}

void MPEWidget::reset_notes()
{
    // The reset queues up behind earlier events, so it also clears notes that are still waiting to
    // be shown. The mouse note is dropped at once and without a note off, so the next mouseUp
    // emits nothing for it.
    _post({ Event::reset, {} });
    _mouse_note = no_note;
}

void MPEWidget::_post(const Event& event)
{
    {
        const juce::SpinLock::ScopedLockType lock(_writer_lock);
        // With a full queue write(1) covers no slot and the lambda doesn't run. Otherwise the slot
        // becomes readable when the temporary write scope ends with this statement, after the
        // event has been copied.
        _queue.write(1).forEach([&](int index) { _events[static_cast<size_t>(index)] = event; });
    }

    triggerAsyncUpdate();
}

void MPEWidget::handleAsyncUpdate()
{
    // Several posts can collapse into one async update, so everything that is ready must be read
    // here.
    _queue.read(_queue.getNumReady()).forEach([this](int index) { _apply(_events[static_cast<size_t>(index)]); });
    _place_markers();
    repaint();
}

void MPEWidget::_apply(const Event& event)
{
    if (event.kind == Event::added)
        return _show_added(event.note);

    for (auto& marker : _markers)
    {
        const auto shows_it = marker->note && marker->note->noteID == event.note.noteID;

        // A change to a note without a marker matches nothing and is ignored. A reset empties each
        // marker, whatever its noteID.
        if (event.kind == Event::changed && shows_it)
            marker->note = event.note;
        else if (event.kind == Event::reset || shows_it)
            marker->note.reset();
    }
}

void MPEWidget::_show_added(const juce::MPENote& note)
{
    // A marker that already has this noteID comes before a free one, so that a note never takes
    // two.
    auto marker =
        std::ranges::find_if(_markers, [&](const auto& m) { return m->note && m->note->noteID == note.noteID; });

    if (marker == _markers.end())
        marker = std::ranges::find_if(_markers, [](const auto& m) { return !m->note; });

    // With 16 notes shown, a further one gets no marker, and its later changes find none either,
    // even when one becomes free.
    if (marker == _markers.end())
        return;

    if (auto& shown = (*marker)->note; !shown || !shown->isValid())
        shown = note;
}

void MPEWidget::_place_markers()
{
    for (auto& marker : _markers)
    {
        marker->setVisible(marker->note.has_value());

        if (marker->note)
            marker->place(note_position(*marker->note));
    }
}

void MPEWidget::resized()
{
    // Marker positions derive from this widget's size and NoteMarker::place reads its height, so
    // both go stale on a resize.
    _place_markers();
}

PianoKeys MPEWidget::_get_keys() const
{
    // With the default headers and a widget 200 px high, the keys reach from y 20 to 160. The
    // maximum keeps the length from turning negative when the headers add up to more than 1.
    const auto key_length = std::max(0.0f, (1.0f - _top_header - _bot_header) * _white_key_h);
    const auto area = getLocalBounds().toFloat().getProportion(juce::Rectangle(0.0f, _top_header, 1.0f, key_length));
    return { area, (1.0f - _white_key_w) / 2.0f };
}

juce::Point<float> MPEWidget::note_position(const juce::MPENote& note) const
{
    const auto bent_note = note.initialNote + note.totalPitchbendInSemitones;
    // Timbre 0 lies at the lower header and timbre 1 at the upper one: y 160 and 20 in a widget
    // 200 px high with default headers.
    const auto y = juce::jmap(note.timbre.asUnsignedFloat(), 1.0f - _bot_header, _top_header);

    return { _is_classic() ? _get_keys().get_x(bent_note) : _x_on_lines(bent_note),
             y * static_cast<float>(getHeight()) };
}

float MPEWidget::_x_on_lines(double bent_note) const
{
    // White keys that have no black key between them move apart a little: C and F to the right, E and B to the left.
    constexpr float nudges[notes_per_octave] = { 0.25f, 0, 0, 0, -0.25f, 0.25f, 0, 0, 0, 0, 0, -0.25f };

    // A low note bent downwards can fall below 0; a plain remainder would then be negative and
    // index outside the table.
    const auto semitone = juce::negativeAwareModulo(static_cast<int>(bent_note), notes_per_octave);
    // An integer division: 1000 px give 7 whole pixels per note, so note 60 lies at 468.75 + 0.25
    // * 7 = 470.5. Below 128 px the nudge vanishes.
    const auto whole_pixels_per_note = getWidth() / PianoKeys::num_notes;

    return static_cast<float>(bent_note * getWidth() / PianoKeys::num_notes)
           + nudges[semitone] * static_cast<float>(whole_pixels_per_note);
}

MPEWidget::Strike MPEWidget::note_at_position(juce::Point<float> position) const
{
    const auto keys = _get_keys();
    const auto note = _is_classic() ? keys.find_note(position) : no_note;

    if (note == no_note)
        return {};

    // Measured from the widget's top edge, not the key's: on a white key that ends at y 160, a
    // press at y 80 gives 63.5.
    return { note, max_velocity * std::min(1.0f, position.y / keys.get_bounds(note).getBottom()) };
}

void MPEWidget::mouseDown(const juce::MouseEvent& event)
{
    _play(note_at_position(event.position));
}

void MPEWidget::mouseDrag(const juce::MouseEvent& event)
{
    _play(note_at_position(event.position));
}

void MPEWidget::mouseUp(const juce::MouseEvent&)
{
    _release_mouse_note();
}

void MPEWidget::_play(Strike strike)
{
    // A drag within one key doesn't strike it again, and a drag off the keys holds the last note
    // until mouseUp or another key.
    if (strike.note == no_note || strike.note == _mouse_note)
        return;

    _release_mouse_note();
    _mouse_note = strike.note;
    _on_note_on.emit(strike.note, strike.velocity);
}

void MPEWidget::_release_mouse_note()
{
    // The exchange reads and clears in one step, because reset_notes may clear the note from
    // another thread. Each strike thus gets one note off at most.
    if (const auto note = _mouse_note.exchange(no_note); note != no_note)
        _on_note_off.emit(note, 0.0f);
}

void MPEWidget::paint(juce::Graphics& g)
{
    if (_is_classic())
        _paint_keys(g);
    else
        _paint_lines(g);
}

void MPEWidget::_paint_keys(juce::Graphics& g) const
{
    const auto keys = _get_keys();

    for (int note = 0; note < PianoKeys::num_notes; ++note)
    {
        g.setColour((PianoKeys::is_black(note) ? _black_key_clr : _white_key_clr).get());
        g.fillPath(keys.get_outline(note));
    }

    _paint_c3(g, keys.get_bounds(c3_note).getX(), keys.get_white_key_width() * _c3_size, 1,
              juce::Justification::centred);
    g.setColour(_text_clr.get());

    for (const auto& marker : _markers)
    {
        if (!marker->note || !marker->note->isValid())
            continue;

        // The struck key lights up, even while a pitch bend moves the marker away from it.
        const auto played_key = keys.get_outline(marker->note->initialNote);
        g.strokePath(played_key, juce::PathStrokeType(1.0f));
        g.fillPath(played_key);
    }
}

void MPEWidget::_paint_lines(juce::Graphics& g) const
{
    const auto height = static_cast<float>(getHeight());
    const auto note_width = static_cast<float>(getWidth()) / PianoKeys::num_notes;
    const auto top = (_top_header - line_overhang) * height;
    const auto middle = (_top_header + 1.0f - _bot_header) / 2.0f * height;
    const auto bottom = (1.0f - _bot_header + line_overhang) * height;

    // Starts at 1, since the octave line of note 0 would fall half a note to the left of the
    // widget.
    for (int note = 1; note < PianoKeys::num_notes; ++note)
    {
        const auto x = static_cast<float>(note) * note_width;

        if (PianoKeys::is_black(note))
        {
            g.setColour(_black_key_clr.get());
            g.drawLine(x, top, x, middle);
        }
        else if (note % notes_per_octave == 0)
        {
            g.setColour(_oct_line_clr.get());
            // Half a note to the left puts the line between B and C instead of on the C.
            g.drawLine(x - note_width / 2.0f, top, x - note_width / 2.0f, bottom);
        }
    }

    _paint_c3(g, c3_note * note_width, height * _c3_size, 2, juce::Justification::centredBottom);
}

void MPEWidget::_paint_c3(juce::Graphics& g, float x, float font_height, int box_scale,
                          juce::Justification justification) const
{
    // The box starts one font height above the lower header. In the line style its side is twice
    // the font height, so centredBottom moves the text down into the header.
    const auto y = (1.0f - _bot_header) * static_cast<float>(getHeight()) - font_height;
    const auto side = box_scale * truncate_to_pixels(font_height);

    g.setColour(_text_clr.get());
    g.setFont(font_height);
    g.drawFittedText("C3", truncate_to_pixels(x), truncate_to_pixels(y), side, side, justification, 1);
}
} // namespace zelk
