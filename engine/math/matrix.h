/*
 * Builds the matrix that places an object, and applies such a matrix to a point.
 */
#pragma once

#include "engine/math/rotation.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace Engine
{

using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Scales, then turns, then moves.
inline Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    // Drops w without dividing by it, which suits matrices that keep w at 1.
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace Engine
