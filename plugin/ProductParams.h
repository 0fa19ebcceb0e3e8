#pragma once

#include "zelk_lib/params/ParamDescription.h"

namespace zelk
{
/// The ids of Vusk's parameters. Presets and host projects store them, so they never change.
namespace ParamIds
{
inline constexpr auto wet = "wet";
inline constexpr auto glitt = "glitt";
inline constexpr auto calm = "calm";
inline constexpr auto shine = "shine";
inline constexpr auto clouds = "clouds";
inline constexpr auto size = "size";
inline constexpr auto color = "color";
} // namespace ParamIds

/// The parameter lock over "wet", and the key of its setting.
inline constexpr auto wet_lock_name = "wet_lock";

/// Adds Vusk's seven parameters to the table. Calling it again changes nothing.
void define_product_params(ParamTable& table = get_param_descriptions());
} // namespace zelk
