/*
 * Draws frame, chevron and text in one pass of `paint`, with line widths and text offset scaled by
 * the height. The chevron and the text share out the width: `_chevron` works in a square at the
 * left end, as wide as the shorter side of `area`, and the text starts where that square ends.
 * Clicks do not depend on the button.
 */
#pragma once

#include "zelk_lib/ui/styles/choice/ChoiceStyleBase.h"

namespace zelk
{
/// A drop-down box: a frame, a chevron and the choice's name. Every click opens the menu.
struct ArrowChoiceStyle : NamedStyle<ArrowChoiceStyle, ChoiceStyleBase>
{
    static constexpr auto id = "arrow";

    // Of the height.
    float border_thick = 0.05f;
    float arrow_thick = 0.1f;
    float text_y_offset = 0.02f; ///< upwards

    // Below 1 these make the chevron narrower and flatter.
    float arrow_w = 1.0f;
    float arrow_h = 1.0f;

    NamedColour border_clr; ///< unset: the widget's `text_clr`
    NamedColour arrow_clr;  ///< unset: as the frame

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("border_thick", border_thick);
        params.add_colour_param("border_clr", border_clr);
        params.add_float_param("arrow_w", arrow_w);
        params.add_float_param("arrow_h", arrow_h);
        params.add_float_param("arrow_thick", arrow_thick);
        params.add_colour_param("arrow_clr", arrow_clr);
        params.add_float_param("text_y_offset", text_y_offset);
    }

    void paint(juce::Graphics& g, const ChoiceFace& face) override
    {
        const float height = area.getHeight();
        const auto frame_colour = colour_or(border_clr, face.text_clr.get());
        outline_rect(g, area, height * border_thick, frame_colour);
        stroke_path(g, _chevron(), height * arrow_thick, colour_or(arrow_clr, frame_colour));

        // The box moves up but keeps its height, from which `paint_text` derives the font size.
        const auto rest = area.withTrimmedLeft(shorter_side(area)).translated(0.0f, -height * text_y_offset);
        // `text_w` applies to what the chevron leaves: of an area of 120 by 40 that is 80, so 0.5
        // gives 40.
        paint_text(g, face, rest.withWidth(rest.getWidth() * face.text_w), juce::Justification::left,
                   face.text_colour());
    }

    [[nodiscard]] ChoiceAction on_click(bool /*right_button*/) const override { return ChoiceAction::show_menu; }

private:
    [[nodiscard]] juce::Path _chevron() const
    {
        const auto square = area.withSize(shorter_side(area), shorter_side(area));
        // At 1 the chevron spans 0.25 to 0.75 of the square; at 0.5 both ends meet in the middle.
        const float left = 0.25f + (1.0f - arrow_w) * 0.5f;
        // At 1 the ends lie at 1/3 and the tip at 2/3; at 2/3 all lie at 0.5, a flat line.
        const float top = 1.0f / 3.0f + (1.0f - arrow_h) * 0.5f;

        juce::Path chevron;
        chevron.startNewSubPath(square.getRelativePoint(left, top));
        chevron.lineTo(square.getRelativePoint(0.5f, 1.0f - top));
        chevron.lineTo(square.getRelativePoint(1.0f - left, top));
        return chevron;
    }
};
} // namespace zelk
