#pragma once

#include "engine/math/vector.h"

#include <cmath>

namespace Engine
{

// Floors are flat, so navigation works from above: a floor point is a world point's x and z.

inline Vec2 FromAbove(Vec3 point)
{
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float height)
{
    return {point.x, height, point.y};
}

inline Vec2 RightOf(Vec2 direction)
{
    return {direction.y, -direction.x};
}

inline bool IsFinite(Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace Engine
