/*
 * Works out dial angles and gradient fills, and draws shapes with them. The fills, outlines and
 * strokes share one gate, `prepare`, which rejects a box or fill that would show nothing and
 * otherwise makes the fill current. That fill stays set in the graphics context afterwards, unless
 * a saved state around the call restores it.
 */
#include "zelk_lib/ui/styles/Drawing.h"

namespace zelk
{
namespace
{
/// The dials are laid out with five decimals of pi.
constexpr float dial_pi = 3.14159f;

bool has_area(const Box& box)
{
    return box.isFinite() && !box.isEmpty();
}

/// Makes `fill` the current one, and says whether a shape in `box` is worth drawing with it.
bool prepare(juce::Graphics& g, const Box& box, const juce::FillType& fill)
{
    if (!has_area(box) || fill.isInvisible())
        return false;

    g.setFillType(fill);
    return true;
}

juce::FillType with_stops(juce::ColourGradient gradient, std::initializer_list<GradientStop> stops)
{
    // The framework would put a stop at 1 behind the last colour, and so undo a core that has grown to the rim.
    constexpr float last_place = 0.9999f;

    for (const auto& stop : stops)
        gradient.addColour(juce::jlimit(0.0f, last_place, stop.proportion), stop.colour);
    return gradient;
}
} // namespace

// Finds the ellipse through the disc's top and bottom. Excursion 0.3 and phase 0.2 give width 0.5,
// and the root of 0.25 / (0.2 * 0.8 + 0.0001) is about 1.25.
float terminator_height(float excursion, float phase)
{
    constexpr float keeps_half_phase_finite = 0.0001f;

    const float width = excursion + phase;
    // Past this point the divisor would turn negative and the root would be NaN: excursion -0.3
    // and phase 0.2 give a width of -0.1 and a product of -0.08.
    if (width < std::abs(excursion))
        return 0.0f;
    return std::sqrt(width * width / ((width - excursion) * (width + excursion) + keeps_half_phase_finite));
}

// Centred on two pi, so both ends are positive: a fraction of 0.75 runs from 1.25 to 2.75 pi.
Arc DialTravel::whole() const
{
    return { (2.0f - fraction) * dial_pi, (2.0f + fraction) * dial_pi };
}

float DialTravel::angle(float value) const
{
    const auto [start, end] = whole();
    return start + value * (end - start);
}

Arc DialTravel::up_to(float value, bool bipolar) const
{
    // Measured from 0 and not from two pi, which is the same direction on the dial. With a
    // fraction of 0.75, a value of 0.75 ends at 0.375 pi, and 0.25 at -0.375 pi, so the arc then
    // runs anticlockwise.
    if (bipolar)
        return { 0.0f, (value - 0.5f) * 2.0f * fraction * dial_pi };
    return { whole().from, angle(value) };
}

// The state is saved before the transform is added, so the destructor takes the rotation back.
ScopedRotation::ScopedRotation(juce::Graphics& g, float angle, Spot centre) : _state(g)
{
    g.addTransform(juce::AffineTransform::rotation(angle, centre.x, centre.y));
}

juce::Colour colour_or(const NamedColour& optional_colour, juce::Colour fallback)
{
    return optional_colour.is_set() ? optional_colour.get() : fallback;
}

juce::FillType linear_gradient(juce::Colour first, Spot from, juce::Colour last, Spot to,
                               std::initializer_list<GradientStop> stops)
{
    return with_stops({ first, from, last, to, false }, stops);
}

juce::FillType radial_gradient(juce::Colour inner, Spot centre, juce::Colour outer, float radius,
                               std::initializer_list<GradientStop> stops)
{
    const auto rim = centre.translated(radius, 0.0f);
    // Compares the rim and not the radius, so a radius too small to move a float coordinate counts
    // as none, and so does NaN. The transparent fill then makes `prepare` skip the shape.
    if (rim.x > centre.x)
        return with_stops({ inner, centre, outer, rim, true }, stops);
    return juce::Colours::transparentBlack;
}

void fill_rect(juce::Graphics& g, const Box& box, const juce::FillType& fill)
{
    if (prepare(g, box, fill))
        g.fillRect(box);
}

void fill_rounded_rect(juce::Graphics& g, const Box& box, float corner_size, const juce::FillType& fill)
{
    if (prepare(g, box, fill))
        g.fillRoundedRectangle(box, corner_size);
}

void fill_ellipse(juce::Graphics& g, const Box& box, const juce::FillType& fill)
{
    if (prepare(g, box, fill))
        g.fillEllipse(box);
}

void fill_path(juce::Graphics& g, const juce::Path& path, const juce::FillType& fill)
{
    if (prepare(g, path.getBounds(), fill))
        g.fillPath(path);
}

void fill_pie(juce::Graphics& g, const Box& box, Arc arc, float hole, const juce::FillType& fill)
{
    if (!prepare(g, box, fill))
        return;

    juce::Path pie;
    pie.addPieSegment(box, arc.from, arc.to, hole);
    g.fillPath(pie);
}

void fill_rim_pointer(juce::Graphics& g, const Box& dial, float angle, float width, float length, juce::Colour colour)
{
    const float radius = dial.getWidth() * 0.5f;
    const ScopedRotation rotation(g, angle, dial.getCentre());
    // The bar is laid out upright at the top of the dial and the rotation swings it into place. A
    // dial 100 wide with width 0.1 and length 0.4 gets a bar of 5 by 20.
    fill_rect(g, dial.withSizeKeepingCentre(radius * width, radius * length).withY(dial.getY()), colour);
}

void outline_rect(juce::Graphics& g, const Box& box, float thickness, juce::Colour colour)
{
    if (thickness > 0.0f && prepare(g, box, colour))
        g.drawRect(box, thickness);
}

void outline_ellipse(juce::Graphics& g, const Box& box, float thickness, juce::Colour colour)
{
    if (thickness > 0.0f && prepare(g, box, colour))
        g.drawEllipse(box, thickness);
}

void stroke_path(juce::Graphics& g, const juce::Path& path, float thickness, juce::Colour colour)
{
    // A straight horizontal or vertical path has bounds without area, which `prepare` would
    // reject. Expanding them by the thickness on each side lets it through: at thickness 2, a
    // height of 0 becomes 4.
    if (thickness > 0.0f && prepare(g, path.getBounds().expanded(thickness), colour))
        g.strokePath(path, juce::PathStrokeType(thickness));
}

void stroke_line(juce::Graphics& g, Spot from, Spot to, float thickness, juce::Colour colour)
{
    if (thickness > 0.0f && prepare(g, Box(from, to).expanded(thickness), colour))
        g.drawLine({ from, to }, thickness);
}

void clip_to_ellipse(juce::Graphics& g, const Box& box)
{
    juce::Path ellipse;
    // Without area the path stays empty, and clipping to it leaves nothing. Returning early would
    // leave the whole clip open instead.
    if (has_area(box))
        ellipse.addEllipse(box);
    g.reduceClipRegion(ellipse);
}
} // namespace zelk
