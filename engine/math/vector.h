#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>

namespace Engine
{

// Like a float, a vector has no value until it is given one.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

// The axes are left-handed, and lengths are metres.
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// A step of at most `distance` that never overshoots.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float distance)
{
    const float left = glm::distance(from, to);
    return left <= distance || left == 0 ? to : Lerp(from, to, distance / left);
}

} // namespace Engine
