/*
 * Computes key shapes from one area, counting in white key widths. get_bounds gives a note's
 * rectangle and get_outline cuts the black neighbours out of a white one; find_note and get_x
 * build on these. Nothing is cached, so a change of area or gap takes effect at the next call.
 */
#include "zelk_lib/ui/widgets/PianoKeys.h"

namespace zelk
{
namespace
{
constexpr int white_keys_shown = 71;
constexpr int white_keys_per_octave = 7;

/// Relative to a white key.
constexpr float black_width = 0.6f;
constexpr float black_length = 0.6f;

/// The left edge of each semitone's key within its octave, in white keys.
constexpr float left_edges[PianoKeys::notes_per_octave] = {
    0.0f, 1.0f - 0.6f * black_width, // C, C sharp
    1.0f, 2.0f - 0.4f * black_width, // D, D sharp
    2.0f,                            // E
    3.0f, 4.0f - 0.7f * black_width, // F, F sharp
    4.0f, 5.0f - 0.5f * black_width, // G, G sharp
    5.0f, 6.0f - 0.3f * black_width, // A, A sharp
    6.0f,                            // B
};
} // namespace

bool PianoKeys::is_black(int note) noexcept
{
    // Bits 1, 3, 6, 8 and 10 are set, counted from C. The modulo must accept -1, because
    // get_outline asks for the left neighbour of note 0; that gives 11, a white B.
    constexpr int black_semitones = 0b0101'0100'1010;
    return ((black_semitones >> juce::negativeAwareModulo(note, notes_per_octave)) & 1) != 0;
}

float PianoKeys::get_white_key_width() const noexcept
{
    return area.getWidth() / white_keys_shown;
}

juce::Rectangle<float> PianoKeys::get_bounds(int note) const
{
    const auto octave = note / notes_per_octave;
    // Note 61 is semitone 1 of octave 5, so its left edge is at 35 + 0.64 = 35.64 white keys.
    const auto left = static_cast<float>(octave * white_keys_per_octave) + left_edges[note % notes_per_octave];
    const auto key = area.withWidth(get_white_key_width()).translated(left * get_white_key_width(), 0.0f);

    return is_black(note) ? key.getProportion(juce::Rectangle(black_width, black_length)) : key;
}

juce::Path PianoKeys::get_outline(int note) const
{
    const auto key = get_bounds(note);
    juce::Path outline;

    if (is_black(note))
    {
        outline.addRectangle(key);
        return outline;
    }

    // The upper part of a white key is what its black neighbours leave of it.
    const auto margin = key.getWidth() * gap;
    // For D the neck runs from 1.24 to 1.76 white keys after the octave's start, less the margin
    // on both sides.
    const auto neck_left = (is_black(note - 1) ? get_bounds(note - 1).getRight() : key.getX()) + margin;
    const auto neck_right = (is_black(note + 1) ? get_bounds(note + 1).getX() : key.getRight()) - margin;
    const auto shoulder = key.getY() + key.getHeight() * black_length;
    const auto body = key.reduced(margin, 0.0f).withTop(shoulder);

    outline.startNewSubPath(neck_left, key.getY());
    outline.lineTo(neck_right, key.getY());
    outline.lineTo(neck_right, shoulder);
    outline.lineTo(body.getTopRight());
    outline.lineTo(body.getBottomRight());
    outline.lineTo(body.getBottomLeft());
    outline.lineTo(body.getTopLeft());
    outline.lineTo(neck_left, shoulder);
    outline.closeSubPath();
    return outline;
}

float PianoKeys::get_x(double bent_note) const
{
    // Clamping first keeps both neighbours valid and makes the cast round down. For 60.25 the
    // result is a quarter of the way from the centre of C at 35.5 to that of C sharp at 35.94, so
    // 35.61 white keys.
    const auto note = juce::jlimit(0.0, num_notes - 1.0, bent_note);
    const auto below = static_cast<int>(note);
    const auto above = std::min(below + 1, num_notes - 1);

    return juce::jmap(static_cast<float>(note - below), get_bounds(below).getCentreX(), get_bounds(above).getCentreX());
}

int PianoKeys::find_note(juce::Point<float> position) const
{
    // Bounds of black and white keys overlap, so the outline decides; the rectangle test merely
    // spares building most paths. A point in the gap between keys hits none.
    for (int note = 0; note < num_notes; ++note)
        if (get_bounds(note).contains(position) && get_outline(note).contains(position))
            return note;

    return no_note;
}
} // namespace zelk
