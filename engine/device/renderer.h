#pragma once

#include "engine/graphics/image.h"

namespace Engine
{

struct DrawList;

/// What one frame cost, over all its passes.
struct DrawStats
{
    int drawCalls = 0;
    int triangles = 0;
    /// Those of `triangles` that went into the shadow map.
    int shadowTriangles = 0;
};

/// Turns draw lists into pixels. It may keep copies of meshes and textures for as long as the originals exist.
class Renderer
{
public:
    virtual ~Renderer() = default;

    virtual DrawStats Draw(const DrawList& list) = 0;
    /// Leaves what is on the screen alone.
    virtual Image DrawToImage(const DrawList& list) = 0;
};

} // namespace Engine
