#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// The shapes of a piano's keys, by MIDI note. `area` holds 71 white keys, so the last notes lie past its right edge.
struct PianoKeys
{
    static constexpr int num_notes = 128;
    static constexpr int notes_per_octave = 12;
    static constexpr int no_note = -1; ///< What `find_note` gives where there is no key.

    [[nodiscard]] static bool is_black(int note) noexcept;

    [[nodiscard]] float get_white_key_width() const noexcept;

    /// These take a note from 0 to 127. The bounds include the gaps beside a white key.
    [[nodiscard]] juce::Rectangle<float> get_bounds(int note) const;
    [[nodiscard]] juce::Path get_outline(int note) const;

    /// The centre of the key that a bent note has reached, or a point between two centres. Stops at the outer keys.
    [[nodiscard]] float get_x(double bent_note) const;

    [[nodiscard]] int find_note(juce::Point<float> position) const;

    juce::Rectangle<float> area;
    float gap = 0.0f; ///< Left free on each side of a white key, as a share of its width.
};
} // namespace zelk
