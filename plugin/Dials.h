#pragma once

namespace zelk
{
/// Where the six dials that shape the effect stand. Each is in 0..1, but for the colour.
struct Dials
{
    float glitt = 0.0f;
    float calm = 0.0f;
    float shine = 0.0f;
    float clouds = 0.0f;
    float size = 0.0f;
    float color_hz = 21000.0f;
};
} // namespace zelk
