#pragma once

#include "zelk_lib/ui/widgets/SvgToggleButton.h"

namespace zelk
{
/// An on/off switch: a disc in a ring.
class PowerButton : public SvgToggleButton
{
public:
    explicit PowerButton(EditorContext& editor);
};

/// The lighter form: a smaller disc in a thinner ring.
class Power2Button : public SvgToggleButton
{
public:
    explicit Power2Button(EditorContext& editor);
};
} // namespace zelk
