#pragma once

#include "zelk_lib/ui/layout/LayoutParams.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>

namespace zelk
{
/// What every drawing style has, whatever kind of widget it paints.
///
/// A style paints from a plain record (its "face") and keeps no reference to a widget. Its tunables are public members
/// that it offers to the layout text. It leaves the transform and the clip of a graphics context as it found them.
/// Message thread only.
template <typename Kind>
struct IStyle
{
    using Interface = Kind;

    virtual ~IStyle() = default;

    /// Takes the widget's local bounds. A style may keep a smaller area of its own instead.
    virtual void set_area(const juce::Rectangle<float>& bounds) { area = bounds; }

    /// Registers the style's tunables as layout parameters.
    virtual void add_params(LayoutParams& /*params*/) {}

    /// Runs whenever the layout has written parameters, so several times for one line.
    virtual void on_params_applied() {}

    /// The id that the layout text chooses this style by.
    [[nodiscard]] virtual juce::String name() const = 0;

    /// An independent copy with all settings. Pictures share their pixels.
    [[nodiscard]] virtual std::unique_ptr<Interface> clone() const = 0;

    juce::Rectangle<float> area;
};

/// Derive a style from this in place of `Base`, and give it a `static constexpr auto id`: name and clone follow.
template <typename Style, typename Base>
struct NamedStyle : Base
{
    [[nodiscard]] juce::String name() const override { return Style::id; }

    [[nodiscard]] std::unique_ptr<typename Base::Interface> clone() const override
    {
        return std::make_unique<Style>(static_cast<const Style&>(*this));
    }
};
} // namespace zelk
