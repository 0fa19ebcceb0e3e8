#pragma once

#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/layout/Selectable.h"

namespace zelk
{
/// A V_Layout or an H_Layout that marks its corners while it is selected. It paints no background.
template <typename BaseLayout>
class SelectableLayout : public BaseLayout, public Selectable
{
public:
    explicit SelectableLayout(EditorContext& editor);

    void paint(juce::Graphics& g) override;
    void on_selection_changed(bool selected) override;

protected:
    NamedColour sel_clr { "sel_indicator_default" };

private:
    float _sel_frame = 1.0f; ///< layout texts may set it; it changes nothing
};

extern template class SelectableLayout<V_Layout>;
extern template class SelectableLayout<H_Layout>;
} // namespace zelk
