#pragma once

/// Curves that turn a control's 0..1 into a perceptual scale, again 0..1, on a grid of 4001 points.
namespace CloudsFX::ValueTables
{
/// (100^x - 1) / 99
[[nodiscard]] double base_100(double x) noexcept;

/// (1000^x - 1) / 999
[[nodiscard]] double base_1000(double x) noexcept;
} // namespace CloudsFX::ValueTables
