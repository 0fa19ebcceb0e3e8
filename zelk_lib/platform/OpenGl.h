#pragma once

namespace zelk::platform
{
/// Whether it is safe to have the framework make an OpenGL 3.2 context. On Linux it takes the host down when the
/// display cannot give one, so the first call there tries it out. Message thread only.
[[nodiscard]] bool can_ask_for_open_gl();
} // namespace zelk::platform
