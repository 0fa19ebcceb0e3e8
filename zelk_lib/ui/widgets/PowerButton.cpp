#include "zelk_lib/ui/widgets/PowerButton.h"

namespace zelk
{
namespace
{
/// A ring from radius 42.15 to 49 around a disc of radius 31.6.
constexpr std::string_view power_symbol = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <circle cx="49.41" cy="50" r="45.575" fill="none" stroke="#ffffff" stroke-width="6.85"/>
    <circle cx="49.41" cy="50" r="31.6" fill="#ffffff"/>
</svg>)";

/// A ring from radius 40 to 46.5 around a disc of radius 30.
constexpr std::string_view power2_symbol = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <circle cx="49.41" cy="50" r="43.25" fill="none" stroke="#ffffff" stroke-width="6.5"/>
    <circle cx="49.41" cy="50" r="30" fill="#ffffff"/>
</svg>)";
} // namespace

PowerButton::PowerButton(EditorContext& editor) : SvgToggleButton(editor, power_symbol) {}

Power2Button::Power2Button(EditorContext& editor) : SvgToggleButton(editor, power2_symbol) {}
} // namespace zelk
