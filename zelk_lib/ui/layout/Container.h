#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/layout/ZelkComp.h"

namespace zelk
{
/// The base of the layouts: a background colour and a frame. A subclass shares its area among its children in
/// `resized`, in the order in which they were added, hidden ones included.
class Container : public ZelkComp, public Layoutable
{
public:
    void paint(juce::Graphics& g) override;

protected:
    explicit Container(EditorContext& editor);

    /// The children that are Layoutables. Any other child keeps the bounds that it has.
    [[nodiscard]] std::vector<Layoutable*> get_laid_out_children() const;

    NamedColour back_clr { "invisible" };
};
} // namespace zelk
