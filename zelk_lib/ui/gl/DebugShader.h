#pragma once

#include "zelk_lib/ui/gl/ShaderProgram.h"

namespace zelk
{
/// Fills a QuadRenderer's quad with the bound Texture.
class DebugShader : public ShaderProgram
{
public:
    explicit DebugShader(const juce::OpenGLContext& context);
};
} // namespace zelk
