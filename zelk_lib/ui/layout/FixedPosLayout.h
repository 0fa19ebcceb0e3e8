#pragma once

#include "zelk_lib/ui/layout/Container.h"

namespace zelk
{
/// Children at their X and Y with their W and H, all as fractions of this layout's size. They may overlap.
class FixedPosLayout : public Container
{
public:
    explicit FixedPosLayout(EditorContext& editor) : Container(editor) {}

    void resized() override;
};
} // namespace zelk
