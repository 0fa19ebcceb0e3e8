#pragma once

#include "zelk_lib/ui/styles/Drawing.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"

namespace zelk
{
/// A bar of whole pixels that grows from the left edge, or for a bipolar value from the middle.
struct DefaultModSrcValueStyle : NamedStyle<DefaultModSrcValueStyle, IModSrcValueStyle>
{
    static constexpr auto id = "default";

    void paint(juce::Graphics& g, const ModSrcValueFace& face) override
    {
        fill_rect(g, face.bipolar ? _bar_from_middle(face.value * face.bipolar_fact) : _bar_from_left(face.value),
                  face.mod_src_value.get());
    }

private:
    [[nodiscard]] float _pixels(float proportion) const { return std::trunc(area.getWidth() * clamp01(proportion)); }

    [[nodiscard]] Box _bar_from_left(float value) const { return area.withTrimmedRight(_pixels(1.0f - value)); }

    [[nodiscard]] Box _bar_from_middle(float value) const
    {
        const float end = (value + 1.0f) * 0.5f;
        return area.withX(_pixels(juce::jmin(end, 0.5f))).withRight(_pixels(juce::jmax(end, 0.5f)));
    }
};
} // namespace zelk
