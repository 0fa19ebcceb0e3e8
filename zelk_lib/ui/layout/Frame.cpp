/*
 * Paints the decorative frame of a component and binds the frame's settings to the names used in
 * the layout text. draw_frame draws any debug outlines, then picks a routine by the text in
 * frame_type. Nothing is stored between calls: the look depends on the Frame passed in, the
 * blocked flag and the shared DebugOutlines switches.
 */
#include "zelk_lib/ui/layout/Frame.h"

#include "zelk_lib/ui/layout/LayoutParams.h"

namespace zelk
{
namespace
{
using Area = juce::Rectangle<float>;

/// The corner size of "round" and "block", as a fraction of the height.
constexpr float slight_rounding = 0.05f;

void draw_oval(juce::Graphics& g, const Frame& frame, Area area)
{
    // With round_corners at 1 the ends are half circles: a height of 40 gives a corner of 20, and
    // 0.5 would give 10.
    const float corner = area.getHeight() * 0.5f * frame.round_corners;
    g.setColour(frame.frame_clr.get());
    g.fillRoundedRectangle(area, corner);

    // The patch is a little wider than the corner so that it hides the whole curve: a corner of 20
    // gives 24 pixels. A negative round_corners gives no patch.
    const float square_end = std::max(0.0f, 1.2f * corner);
    if (frame.sharp_left > 0.0f)
        g.fillRect(area.withWidth(square_end));
    if (frame.sharp_right > 0.0f)
        g.fillRect(area.withLeft(area.getRight() - square_end));

    if (frame.frame_type == "foval")
    {
        g.setColour(frame.frame_clr2.get());
        // A stroke is centred on its path, so the inset keeps it within the fill: a thickness of 2
        // covers 1 to 3 pixels in from the edge.
        g.drawRoundedRectangle(area.reduced(frame.frame_thick), corner, frame.frame_thick);
    }
}

void draw_fill_with_border(juce::Graphics& g, const Frame& frame, Area area)
{
    g.setColour(frame.frame_back_clr.get());
    g.fillRect(area);

    const float thickness = std::max(0.0f, frame.frame_thick);
    const std::pair<char, Area> sides[] = {
        { 'T', area.withHeight(thickness) },
        { 'B', area.withTop(area.getBottom() - thickness) },
        { 'L', area.withWidth(thickness) },
        { 'R', area.withLeft(area.getRight() - thickness) },
    };

    g.setColour(frame.frame_clr.get());
    for (const auto& [letter, side] : sides)
        if (frame.frame_lines.containsChar(letter))
            g.fillRect(side);
}

void draw_block(juce::Graphics& g, const Frame& frame, Area area, bool blocked)
{
    const float corner = area.getHeight() * slight_rounding * frame.round_corners;
    g.setColour(frame.frame_back_clr.get());
    g.fillRoundedRectangle(area, corner);

    if (is_flag_set(frame.with_header))
    {
        // The band is what remains after trimming from the top: a height of 200 with header_h 0.25
        // trims 150 and leaves the lowest 50.
        const auto band = area.withTrimmedTop((1.0f - frame.header_h) * area.getHeight());

        // Both shapes go into one path, so that a translucent colour is blended only once where
        // they overlap.
        juce::Path shape;
        shape.addRoundedRectangle(band, corner);
        shape.addRectangle(band.withHeight(band.getHeight() * 0.5f)); // squares the upper corners

        // header_alpha replaces the alpha of frame_clr and is limited to the range that withAlpha
        // takes. The blocked colour is used as it is.
        g.setColour(blocked ? frame.block_disabled_frame_clr.get()
                            : frame.frame_clr.get().withAlpha(juce::jlimit(0.0f, 1.0f, frame.header_alpha)));
        g.fillPath(shape);
    }

    // Drawn last, so that neither the fill nor the band covers the inner half of the outline.
    g.setColour(frame.frame_clr.get());
    g.drawRoundedRectangle(area, corner, frame.frame_thick);
}

void draw_debug_outlines(juce::Graphics& g, Area area)
{
    for (const auto& [wanted, colour] : { std::pair(DebugOutlines::flag_outer_rect, juce::Colours::green),
                                          std::pair(DebugOutlines::flag_inner_rect, juce::Colours::yellow) })
    {
        if (wanted)
        {
            g.setColour(colour);
            g.drawRect(area);
        }
    }
}
} // namespace

void add_frame_params(Frame& frame, LayoutParams& params)
{
    // Each name is the key that a layout line must use. with_header is a switch, but is bound as a
    // number like the sizes.
    params.add_string_param("frame_type", frame.frame_type);
    params.add_string_param("frame_lines", frame.frame_lines);
    params.add_colour_param("frame_clr", frame.frame_clr);
    params.add_colour_param("frame_clr2", frame.frame_clr2);
    params.add_colour_param("frame_back_clr", frame.frame_back_clr);
    params.add_float_param("frame_thick", frame.frame_thick);
    params.add_float_param("round_corners", frame.round_corners);
    params.add_float_param("sharp_left", frame.sharp_left);
    params.add_float_param("sharp_right", frame.sharp_right);
    params.add_float_param("with_header", frame.with_header);
    params.add_float_param("header_h", frame.header_h);
    params.add_float_param("header_alpha", frame.header_alpha);
}

void draw_frame(juce::Graphics& g, const Frame& frame, Area area, bool blocked)
{
    // Comes before the type check, so that components without a frame can be outlined too.
    draw_debug_outlines(g, area);

    const auto& type = frame.frame_type;
    if (type.isEmpty())
        return;

    // "flat" and "fill" and "round" rely on this colour; the other routines set their own.
    g.setColour(frame.frame_clr.get());

    if (type.endsWith("oval"))
        draw_oval(g, frame, area);
    else if (type == "inner")
        draw_bevel_frame(g, area, frame.frame_clr.get(), juce::Colours::black);
    else if (type == "flat")
        g.drawRect(area, frame.frame_thick);
    else if (type == "round")
        g.drawRoundedRectangle(area, slight_rounding * area.getHeight(), 1.0f);
    else if (type == "fill")
        g.fillRect(area);
    else if (type == "fill_with_border")
        draw_fill_with_border(g, frame, area);
    else if (type == "block")
        draw_block(g, frame, area, blocked);
}

void draw_bevel_frame(juce::Graphics& g, Area area, juce::Colour light, juce::Colour dark)
{
    constexpr float dark_thickness = 2.0f;
    const float left = area.getX(), top = area.getY(), right = area.getRight(), bottom = area.getBottom();

    // The dark lines must come first: the lower one reaches down to the bottom edge, and the light
    // line on that edge has to lie over it.
    g.setColour(dark);
    g.drawLine(left, bottom - 1.0f, right, bottom - 1.0f, dark_thickness);
    g.drawLine(left, bottom - 1.0f, left, top, dark_thickness);
    g.drawLine(left, top, right, top, dark_thickness);
    g.drawLine(right - 1.0f, top, right - 1.0f, bottom - 1.0f, dark_thickness);

    g.setColour(light);
    g.drawLine(left, bottom, right, bottom);
    g.drawLine(right, bottom, right, top);
}
} // namespace zelk
