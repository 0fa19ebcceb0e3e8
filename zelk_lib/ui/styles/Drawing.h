#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

#include <juce_graphics/juce_graphics.h>

#include <initializer_list>

// The geometry, gradients and shapes that styles are made of.
//
// Angles are radians, clockwise from 12 o'clock. Every shape is skipped when its box is empty or not finite or its fill
// cannot be seen, so a style need not guard against the sizes that its parameters may give.

namespace zelk
{
using Box = juce::Rectangle<float>;
using Spot = juce::Point<float>;

constexpr float half_turn = juce::MathConstants<float>::pi;
constexpr float full_turn = juce::MathConstants<float>::twoPi;

[[nodiscard]] inline float shorter_side(const Box& box)
{
    return juce::jmin(box.getWidth(), box.getHeight());
}

[[nodiscard]] inline Box square_around(Spot centre, float side)
{
    return Box(side, side).withCentre(centre);
}

/// The largest square in the middle of `box`, scaled by `scale` about its centre.
[[nodiscard]] inline Box centred_square(const Box& box, float scale = 1.0f)
{
    return square_around(box.getCentre(), shorter_side(box) * scale);
}

[[nodiscard]] inline Box scaled_about_centre(const Box& box, float scale)
{
    return box.withSizeKeepingCentre(box.getWidth() * scale, box.getHeight() * scale);
}

[[nodiscard]] inline float clamp01(float value)
{
    return juce::jlimit(0.0f, 1.0f, value);
}

/// How far a value of a bipolar slider is from the middle, 0 to 1; for any other slider, the value itself.
[[nodiscard]] inline float distance_from_rest(float value, bool bipolar)
{
    return bipolar ? 2.0f * std::abs(value - 0.5f) : value;
}

/// The height, in disc heights, of the ellipse that parts a disc's lit side from its dark one. The ellipse is
/// `excursion + phase` disc widths wide, with `phase` from 0 to 0.5. Gives 0 where there is no such ellipse.
[[nodiscard]] float terminator_height(float excursion, float phase);

struct Arc
{
    float from, to;
};

/// The way that a dial turns: `fraction` of a full turn, with its middle at 12 o'clock.
struct DialTravel
{
    [[nodiscard]] Arc whole() const;
    [[nodiscard]] float angle(float value) const;

    /// From the rest position to `value`.
    [[nodiscard]] Arc up_to(float value, bool bipolar) const;

    float fraction;
};

/// Turns all that is drawn while it lives, and then restores the graphics state.
class ScopedRotation
{
public:
    ScopedRotation(juce::Graphics& g, float angle, Spot centre);

private:
    juce::Graphics::ScopedSaveState _state;
};

// Colours ------------------------------------------------------------------------------------------------------------

[[nodiscard]] juce::Colour colour_or(const NamedColour& optional_colour, juce::Colour fallback);

/// A colour part of the way along a gradient. At 0 or below it replaces the first colour; above 1 counts as 1.
struct GradientStop
{
    float proportion;
    juce::Colour colour;
};

[[nodiscard]] juce::FillType linear_gradient(juce::Colour first, Spot from, juce::Colour last, Spot to,
                                             std::initializer_list<GradientStop> stops = {});

/// Invisible unless `radius` is above 0.
[[nodiscard]] juce::FillType radial_gradient(juce::Colour inner, Spot centre, juce::Colour outer, float radius,
                                             std::initializer_list<GradientStop> stops = {});

// Shapes -------------------------------------------------------------------------------------------------------------

void fill_rect(juce::Graphics& g, const Box& box, const juce::FillType& fill);
void fill_rounded_rect(juce::Graphics& g, const Box& box, float corner_size, const juce::FillType& fill);
void fill_ellipse(juce::Graphics& g, const Box& box, const juce::FillType& fill);
void fill_path(juce::Graphics& g, const juce::Path& path, const juce::FillType& fill);

/// A segment of the ellipse in `box`, hollow up to the proportion `hole` of its radius.
void fill_pie(juce::Graphics& g, const Box& box, Arc arc, float hole, const juce::FillType& fill);

/// A bar at `angle` that points inward from the rim of a dial. Width and length are fractions of the dial's radius.
void fill_rim_pointer(juce::Graphics& g, const Box& dial, float angle, float width, float length, juce::Colour colour);

/// Four bands inside `box`.
void outline_rect(juce::Graphics& g, const Box& box, float thickness, juce::Colour colour);
void outline_ellipse(juce::Graphics& g, const Box& box, float thickness, juce::Colour colour);

/// With mitred joints and butt ends.
void stroke_path(juce::Graphics& g, const juce::Path& path, float thickness, juce::Colour colour);
void stroke_line(juce::Graphics& g, Spot from, Spot to, float thickness, juce::Colour colour);

/// Call under a `juce::Graphics::ScopedSaveState`. An empty box clips everything away.
void clip_to_ellipse(juce::Graphics& g, const Box& box);
} // namespace zelk
