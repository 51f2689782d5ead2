#include "engine/math/rotation.h"

#include <cmath>

namespace Engine
{

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level) * kDegreesPerRadian;

    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f)
        return {pitch, std::atan2(-right.z, right.x) * kDegreesPerRadian, 0};
    return {pitch, Yaw(forward), std::atan2(right.y, up.y) * kDegreesPerRadian};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

float Yaw(Vec3 direction)
{
    // Adding zero turns -0 into +0, which would otherwise give a vertical direction a heading of 180.
    return std::atan2(direction.x + 0.0f, direction.z + 0.0f) * kDegreesPerRadian;
}

Quat LookRotation(Vec3 forward)
{
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z)) * kDegreesPerRadian;
    return FromEuler({pitch, Yaw(forward), 0});
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

} // namespace Engine
