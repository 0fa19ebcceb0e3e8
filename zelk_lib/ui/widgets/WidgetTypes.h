#pragma once

#include "zelk_lib/ui/layout/ComponentType.h"

namespace zelk
{
/// The widgets and containers of this folder that a layout text can create, for the LayoutReader.
[[nodiscard]] ComponentTypes get_widget_types();
} // namespace zelk
