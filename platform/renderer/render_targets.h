#pragma once

#include "engine/math/vector.h"
#include "platform/renderer/gl_object.h"

namespace Platform
{

// Each of these throws a `GraphicsError` when the driver cannot make it.

/// Colours that can be read as a texture.
struct ColorTarget
{
    explicit ColorTarget(Engine::Int2 pixels);

    Engine::Int2 size;
    GlTexture texture;
    GlFramebuffer framebuffer;
};

/// Colours and depths, with several samples a pixel.
struct SceneTarget
{
    SceneTarget(Engine::Int2 pixels, int samples);

    Engine::Int2 size;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    GlFramebuffer framebuffer;
};

/// Depths that a shader can compare with.
struct ShadowTarget
{
    explicit ShadowTarget(int texels);

    GlTexture texture;
    GlFramebuffer framebuffer;
};

} // namespace Platform
