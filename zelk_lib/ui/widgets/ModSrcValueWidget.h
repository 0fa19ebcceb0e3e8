#pragma once

#include "zelk_lib/ui/layout/ComponentTimer.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"
#include "zelk_lib/ui/styles/StyleHolder.h"

namespace zelk
{
class IModSrc;

/// Shows the live output of a modulation source through a style. Layout type "ModSrcValue".
class ModSrcValueWidget : public juce::Component, public Layoutable, public ComponentTimer
{
public:
    /// Without a source it shows nothing.
    explicit ModSrcValueWidget(EditorContext& editor, std::shared_ptr<const IModSrc> source = nullptr);

    /// The layout text makes the widget without a source; its owner hands one over here, or none.
    void set_source(std::shared_ptr<const IModSrc> source);

    void on_params_applied() override;
    void on_timer() override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    std::shared_ptr<const IModSrc> _source;
    juce::String _style_id = "default";
    StyleHolder<IModSrcValueStyle> _style;
    ModSrcValueFace _face;
    bool _has_reading = false;
};
} // namespace zelk
