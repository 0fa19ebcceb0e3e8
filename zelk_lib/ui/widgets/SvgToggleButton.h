#pragma once

#include "zelk_lib/ui/widgets/SvgActionButton.h"

namespace zelk
{
/// A switch that shows a vector symbol, or one for each state. Toggles as the mouse goes down.
class SvgToggleButton : public SvgActionButton
{
public:
    SvgToggleButton(EditorContext& editor, Symbol symbol, Symbol off_symbol = nullptr);
    SvgToggleButton(EditorContext& editor, std::string_view svg_text);
};
} // namespace zelk
