#pragma once

#include "zelk_lib/ui/layout/NamedColour.h"
#include "zelk_lib/ui/styles/IStyle.h"
#include "zelk_lib/ui/styles/StyleTable.h"

namespace zelk
{
/// All that a modulation value style gets to know of its widget.
struct ModSrcValueFace
{
    float value = 0.0f; ///< 0 to 1, or -1 to 1 when `bipolar`
    bool bipolar = false;
    float bipolar_fact = 1.0f;
    NamedColour mod_src_value { "mod_src_value" };
};

/// How the output of a modulation source is drawn.
struct IModSrcValueStyle : IStyle<IModSrcValueStyle>
{
    [[nodiscard]] static StyleTable<IModSrcValueStyle> table();

    virtual void paint(juce::Graphics& g, const ModSrcValueFace& face) = 0;

    /// Fills the colours that the layout has left unset. Runs whenever it has written parameters.
    virtual void inherit_colours(const ModSrcValueFace& /*face*/) {}
};

[[nodiscard]] inline std::unique_ptr<IModSrcValueStyle> create_mod_src_value_style(const juce::String& id)
{
    return create_style<IModSrcValueStyle>(id);
}
} // namespace zelk
