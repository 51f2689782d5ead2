#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{

using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Degrees, applied about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);

/// Each angle lies between -180 and 180.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The heading of a direction in degrees: 0 along +Z, 90 along +X.
float Yaw(Vec3 direction);

/// Turns +Z to `forward`, without roll. No rotation for a zero vector.
Quat LookRotation(Vec3 forward);

/// Along the shorter arc; `t` is not clamped.
Quat Slerp(Quat from, Quat to, float t);

} // namespace Engine
