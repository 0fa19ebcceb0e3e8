#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace zelk
{
/// One sounding note of an MPEWidget: a disc for its velocity and a circle for its pressure, or a dashed circle
/// while only the pedal holds it.
class NoteMarker : public juce::Component
{
public:
    /// `colour` must outlive the marker.
    explicit NoteMarker(const NamedColour& colour);

    /// Centres the marker on a point of its parent.
    void place(juce::Point<float> centre);

    void paint(juce::Graphics& g) override;

    std::optional<juce::MPENote> note; ///< Empty while the marker is free.

private:
    [[nodiscard]] juce::Rectangle<float> _circle_for(juce::MPEValue value) const;

    const NamedColour& _colour;
    juce::Point<float> _centre;
};
} // namespace zelk
