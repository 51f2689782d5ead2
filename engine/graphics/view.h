#pragma once

#include "engine/math/frustum.h"

namespace Engine
{

/// What one picture takes in.
struct View
{
    Vec3 eye{};
    Vec3 forward{};
    uint32_t layerMask = 0;
    Frustum visible{Mat4(1)};
    /// What lies in here may throw a shadow into the shadow map.
    Frustum shadowing{Mat4(1)};
    /// Length 1, up towards the light: shadows fall the other way.
    Vec3 toSun{0, 1, 0};

    bool Shows(int layer) const { return (layerMask >> layer & 1) != 0; }
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
};

} // namespace Engine
