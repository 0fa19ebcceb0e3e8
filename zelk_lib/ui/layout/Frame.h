#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"

namespace zelk
{
class LayoutParams;

/// The decorative frame that the layout text can give to any component. Each member is the layout parameter of its
/// name.
struct Frame
{
    /// "oval", "foval", "inner", "flat", "round", "fill", "fill_with_border" or "block"; anything else draws nothing.
    juce::String frame_type;
    NamedColour frame_clr { "shade4" };
    NamedColour frame_clr2 { "shade4" };        ///< the outline of "foval"
    NamedColour frame_back_clr { "invisible" }; ///< the inside of "fill_with_border" and "block"
    juce::String frame_lines { "TBLR" };        ///< the sides that "fill_with_border" draws
    float frame_thick = 1.0f;                   ///< in pixels
    float round_corners = 1.0f;                 ///< scales the corners of the ovals and of "block"
    float sharp_left = 0.0f;                    ///< above 0 squares off that end of an oval
    float sharp_right = 0.0f;
    float with_header = 0.0f; ///< above 0.5 "block" has a band along its lower edge
    float header_h = 0.0f;    ///< the band's height, as a fraction of the frame's
    float header_alpha = 0.5f;

    /// The band's colour while the component is blocked. No layout parameter.
    NamedColour block_disabled_frame_clr { "block_disabled_frame_clr" };
};

/// Outlines around every component, which the layout text switches on to debug itself. Shared by all editors.
struct DebugOutlines
{
    static inline bool flag_outer_rect = false;
    static inline bool flag_inner_rect = false;
};

void add_frame_params(Frame& frame, LayoutParams& params);

void draw_frame(juce::Graphics& g, const Frame& frame, juce::Rectangle<float> area, bool blocked);

/// A sunken frame: `dark` all round, with a `light` edge along the bottom and the right side.
void draw_bevel_frame(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour light, juce::Colour dark);
} // namespace zelk
