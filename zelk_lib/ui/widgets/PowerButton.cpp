#include "zelk_lib/ui/widgets/PowerButton.h"

namespace zelk
{
namespace
{
constexpr std::string_view power_symbol = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <circle cx="50" cy="50" r="45.5" fill="none" stroke="#ffffff" stroke-width="7"/>
    <circle cx="50" cy="50" r="32" fill="#ffffff"/>
</svg>)";

constexpr std::string_view power2_symbol = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <circle cx="50" cy="50" r="40" fill="none" stroke="#ffffff" stroke-width="5"/>
    <circle cx="50" cy="50" r="22" fill="#ffffff"/>
</svg>)";
} // namespace

PowerButton::PowerButton(EditorContext& editor) : SvgToggleButton(editor, power_symbol) {}

Power2Button::Power2Button(EditorContext& editor) : SvgToggleButton(editor, power2_symbol) {}
} // namespace zelk
