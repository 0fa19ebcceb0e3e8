/*
 * Draws one MPE note as circles around a point that its parent chooses. place sets the bounds and
 * finds the centre within them; paint picks the shapes by key state, and _circle_for sizes each by
 * one of the note's values. A note whose key state is off draws nothing.
 */
#include "zelk_lib/ui/widgets/NoteMarker.h"

namespace zelk
{
namespace
{
constexpr float max_radius = 0.25f; ///< As a share of the marker's height.
constexpr float min_width_px = 30.0f;
constexpr float min_height_px = 50.0f;
constexpr int margin_px = 3;
constexpr juce::uint8 velocity_alpha = 0x4c;
constexpr float dashes_px[] = { 3.0f, 3.0f };
constexpr float dash_thickness_px = 2.0f;
} // namespace

NoteMarker::NoteMarker(const NamedColour& colour) : _colour(colour)
{
    // Lets clicks through to the parent, whose keys lie under the marker.
    setInterceptsMouseClicks(false, false);
}

void NoteMarker::place(juce::Point<float> centre)
{
    const auto side = static_cast<float>(getParentHeight());
    const auto box = juce::Rectangle(std::max(side, min_width_px), std::max(side, min_height_px)).withCentre(centre);

    setBounds(box.toNearestInt().expanded(margin_px));
    // Must follow setBounds, which rounds to whole pixels; the difference keeps the fraction. In a
    // parent 100 px high, a centre at x 40.3 gives a left edge of -13 and a local x of 53.3.
    _centre = centre - getPosition().toFloat();
    repaint();
}

void NoteMarker::paint(juce::Graphics& g)
{
    if (!note || !note->isValid())
        return;

    const auto colour = _colour.get();

    if (note->keyState == juce::MPENote::keyDown || note->keyState == juce::MPENote::keyDownAndSustained)
    {
        g.setColour(colour.withAlpha(velocity_alpha));
        g.fillEllipse(_circle_for(note->noteOnVelocity));
        g.setColour(colour);
        g.drawEllipse(_circle_for(note->pressure), 1.0f);
    }
    else if (note->keyState == juce::MPENote::sustained)
    {
        juce::Path circle;
        circle.addEllipse(_circle_for(note->noteOffVelocity));

        juce::Path dashed;
        juce::PathStrokeType(dash_thickness_px).createDashedStroke(dashed, circle, dashes_px, std::size(dashes_px));
        g.setColour(colour);
        g.fillPath(dashed);
    }
}

juce::Rectangle<float> NoteMarker::_circle_for(juce::MPEValue value) const
{
    // The full value 1 gives a diameter of half the marker's height, for example 53 px of 106.
    const auto diameter = 2.0f * value.asUnsignedFloat() * max_radius * static_cast<float>(getHeight());
    return juce::Rectangle(diameter, diameter).withCentre(_centre);
}
} // namespace zelk
