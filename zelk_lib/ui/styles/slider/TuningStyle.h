/*
 * Writes a slider's bound parameter as text, with an optional border around it. paint() needs the
 * face's binding and hands it to text_for(), which chooses between a choice name and a whole
 * number. The font's height comes from the area and in turn sets the border's thickness, so both
 * scale with the widget.
 */
#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"

namespace zelk
{
/// No dial at all: the parameter's value as a whole number or as the name of its choice.
struct TuningStyle : NamedStyle<TuningStyle, ISliderStyle>
{
    static constexpr auto id = "tuning";

    float show_sign_gt_null = 1.0f; ///< negative: no "+" and no "+-"
    float text_h_just = 1.0f;
    float text_v_just = 0.0f;
    float text_height = 1.0f;             ///< of the area's height
    float border_thick = 0.0f;            ///< of the font's height
    juce::String border_style { "none" }; ///< or "circle", or "rect"
    NamedColour border_clr { "shade0" };

    void add_params(LayoutParams& params) override
    {
        params.add_float_param("show_sign_gt_null", show_sign_gt_null);
        params.add_float_param("text_h_just", text_h_just);
        params.add_float_param("text_v_just", text_v_just);
        params.add_float_param("text_height", text_height);
        params.add_float_param("border_thick", border_thick);
        params.add_string_param("border_style", border_style);
        params.add_colour_param("border_clr", border_clr);
    }

    [[nodiscard]] juce::String text_for(const SliderFace::Binding& binding) const
    {
        if (!binding.choice_names.isEmpty())
            return binding.choice_names[static_cast<int>(binding.plain_value)];

        // Rounds to the nearest whole number: 2.6 reads "+3", and -2.6 reads "-3" with the
        // number's own minus. -0.4 becomes 0 and reads "+-0".
        const auto number = static_cast<int>(std::lround(binding.plain_value));
        if (show_sign_gt_null < 0.0f || number < 0)
            return juce::String(number);
        return (number == 0 ? "+-" : "+") + juce::String(number);
    }

    using ISliderStyle::paint;
    void paint(juce::Graphics& g, float /*value*/, float /*modulated*/, const SliderFace& face) override
    {
        if (!face.binding)
            return;

        // The floor of 2 applies before scaling, so a collapsed area still yields a font height
        // above zero.
        const float font_height = juce::jmax(area.getHeight(), 2.0f) * text_height;
        g.setColour(face.selected_or_value_colour());
        g.setFont(juce::Font(font_height));
        g.drawText(text_for(*face.binding), area.toNearestInt(), Layoutable::to_justification(text_h_just, text_v_just),
                   true);

        const float stroke = border_thick * font_height;
        // Pulled in by the full line thickness. A style name other than the two below, such as the
        // default, draws no border.
        const auto border = centred_square(area).reduced(stroke);
        if (border_style == "circle")
            outline_ellipse(g, border, stroke, border_clr.get());
        else if (border_style == "rect")
            outline_rect(g, border, stroke, border_clr.get());
    }
};
} // namespace zelk
