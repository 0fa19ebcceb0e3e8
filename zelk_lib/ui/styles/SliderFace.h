#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

#include <optional>

namespace zelk
{
/// All that a slider style gets to know of its widget.
struct SliderFace
{
    /// What there is to show of the parameter that the slider is bound to.
    struct Binding
    {
        bool bipolar = false;
        bool has_mod_sources = false;
        float plain_value = 0.0f;
        juce::StringArray choice_names {};
    };

    /// Whether 0.5 is the rest position: as the parameter says, or without one as `pan_like` does.
    [[nodiscard]] bool is_bipolar() const { return binding ? binding->bipolar : pan_like > 0.5f; }

    // The colours of the widget as its state tints them. Disabled, they turn darker, and all but the back turn grey.
    [[nodiscard]] juce::Colour back_colour(float dimming = usual_dimming) const;
    [[nodiscard]] juce::Colour value_colour(float dimming = usual_dimming) const;
    [[nodiscard]] juce::Colour value_colour_unselected() const;
    [[nodiscard]] juce::Colour grab_colour_dimmed() const;

    // These take no notice of `enabled`.
    [[nodiscard]] juce::Colour selected_or(const NamedColour& colour) const;
    [[nodiscard]] juce::Colour selected_or_value_colour() const { return selected_or(bar_clr); }

    static constexpr float usual_dimming = 0.4f;

    // Written by the layout.
    float grab_size = 0.02f;
    float with_frame = 0.0f;
    float pan_like = 0.0f;
    NamedColour grab_clr { "bar_slider_grab" };
    NamedColour back_clr { "bar_slider_back" };
    NamedColour bar_clr { "bar_slider_val" };
    NamedColour selected_clr { "slider_selected" };
    NamedColour selected_txt_clr { "slider_selected_text" };

    // Brought up to date by the widget before it paints.
    bool selected = false;
    bool enabled = true;
    std::optional<Binding> binding;
};
} // namespace zelk
